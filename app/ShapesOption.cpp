// The shapes option: one flag read with the other kobble.conf settings, saved at every toggle.
#include "app/ShapesOption.h"

#include "app/App.h"
#include "app/FileReports.h"
#include "app/Repaint.h"
#include "platform/DataDirectory.h"

namespace kobble {
namespace {

bool ShowsPieces(ScreenState state) {
    switch (state) {
        case ScreenState::LevelGame:
        case ScreenState::PracticeGame:
        case ScreenState::VersusGame:
        case ScreenState::PlayerTypes:
            return true;
        default:
            return false;
    }
}

}  // namespace

PieceStyle PieceStyleOf(const App& app) { return app.site.shapes ? PieceStyle::Shapes : PieceStyle::Spirals; }

void ToggleShapes(App& app) {
    app.site.shapes = !app.site.shapes;
    // Kept even when the file cannot be written: the option still holds for this run.
    ReportSettingsSave(app, app.config.dataDirectory / kSiteConfigFileName,
                       SaveSiteSetting(app.config.dataDirectory, "Shapes", app.site.shapes ? "on" : "off"));
    if (ShowsPieces(app.flags.screenState)) RepaintScreen(app);
}

}  // namespace kobble
