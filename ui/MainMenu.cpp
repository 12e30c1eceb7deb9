// Main-menu drawing and its button regions.
#include "ui/MainMenu.h"

#include "app/App.h"

namespace kobble {
namespace {

struct ButtonArt {
    Rect rect;  // where the button's bitmap goes, and how much of it
    int normalBitmap;
    int whiteBitmap;
};

// In HoverButton order.
constexpr std::array<ButtonArt, MainMenuButtonCount> kButtonArt = {{
    {{11, 87, 85, 152}, 201, 203},
    {{103, 139, 188, 197}, 171, 172},
    {{197, 184, 280, 246}, 158, 159},
    {{321, 186, 418, 249}, 160, 161},
    {{425, 139, 523, 168}, 166, 167},
    {{34, 229, 102, 287}, 173, 174},
    {{482, 229, 560, 285}, 175, 176},
    {{328, 22, 350, 45}, 164, 165},
    {{530, 91, 586, 120}, 162, 163},
}};

constexpr std::array<std::array<Point, 4>, MainMenuButtonCount> kButtonCorners = {{
    {{{13, 90}, {85, 90}, {85, 150}, {13, 150}}},
    {{{104, 140}, {188, 140}, {188, 195}, {113, 195}}},
    {{{199, 189}, {282, 189}, {282, 247}, {199, 247}}},
    {{{324, 189}, {418, 189}, {418, 247}, {324, 247}}},
    {{{424, 139}, {522, 139}, {522, 168}, {424, 168}}},
    {{{35, 232}, {102, 229}, {102, 285}, {35, 285}}},
    {{{484, 232}, {560, 229}, {560, 285}, {484, 285}}},
    {{{329, 22}, {350, 22}, {350, 43}, {329, 43}}},
    {{{531, 91}, {587, 91}, {587, 117}, {531, 117}}},
}};

constexpr int kIdleIntervalMs = 30000;
constexpr int kBlinkIntervalMs = 1000;

// Which side of the edge a->b the point lies on: > 0 left, < 0 right, 0 on the line.
long long Side(Point a, Point b, Point p) {
    return static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(p.x - a.x) * (b.y - a.y);
}

}  // namespace

bool PolygonRegion::Contains(Point p) const {
    // Winding number over the closed polygon (the first corner repeated at the end).
    int winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        if (a.y <= p.y) {
            if (b.y > p.y && Side(a, b, p) > 0) ++winding;
        } else if (b.y <= p.y && Side(a, b, p) < 0) {
            --winding;
        }
    }
    return winding != 0;
}

MainMenuRegions BuildMainMenuRegions() {
    MainMenuRegions regions;
    for (std::size_t i = 0; i < regions.size(); ++i) regions[i].corners = kButtonCorners[i];
    return regions;
}

int MainMenuButtonAt(const MainMenuRegions& regions, Point p) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].Contains(p)) return static_cast<int>(i) + 1;
    }
    return 0;
}

void ShowMainMenu(App& app) {
    app.platform.Screen().StretchBitmap(MainMenuBackground, {0, 0, ClientWidth, ClientHeight}, {0, 0, 599, 349});
    app.flags.screenState = ScreenState::MainMenu;
    app.flags.hoverButton = 0;
    DrawMenuButtons(app);
}

void DrawMenuButtons(App& app) {
    const std::uint64_t now = app.platform.Now();
    app.timers.Stop(AttractTimer);
    app.timers.Start(AttractTimer, kIdleIntervalMs, now);
    // Starting and at once stopping the blink ends it whatever its state.
    app.timers.Start(TopScoresBlinkTimer, kBlinkIntervalMs, now);
    app.timers.Stop(TopScoresBlinkTimer);
    Canvas& canvas = app.platform.Screen();
    for (std::size_t i = 0; i < kButtonArt.size(); ++i) {
        const ButtonArt& art = kButtonArt[i];
        const bool lit = app.flags.hoverButton == static_cast<int>(i) + 1;
        const Rect part{0, 0, art.rect.Width(), art.rect.Height()};
        canvas.StretchBitmap(lit ? art.whiteBitmap : art.normalBitmap,
                             {art.rect.left, art.rect.top, art.rect.right, art.rect.bottom}, part);
    }
}

}  // namespace kobble
