// The credits show: fourteen cards in turn, then the main menu; Escape ends it at the next card.
#pragma once

namespace kobble {

struct App;

// The main menu's Credits button (the spiral in the title): nothing lit, no attract item meanwhile.
void OpenCredits(App& app);
// Shows the cards in the presentation the options chose and returns to the main menu. Between two
// cards exactly one waiting event is let through, so Escape takes effect at the next card change.
void RunCredits(App& app);

}  // namespace kobble
