// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes option: one flag read with the other kobble.conf settings, saved at every toggle.
#include "app/shell/ShapesOption.h"

#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "app/core/ScreenTable.h"
#include "app/shell/Dispatch.h"
#include "app/shell/KeyFocus.h"
#include "platform/DataDirectory.h"

namespace kobble {

void ToggleShapes(App& app) {
    app.site.shapes = !app.site.shapes;
    // Kept even when the file cannot be written: the option still holds for this run.
    ReportSettingsSave(app, app.config.dataDirectory / kSiteConfigFileName,
                       SaveSiteSetting(app.config.dataDirectory, "Shapes", app.site.shapes ? "on" : "off"));
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.restyle != nullptr) {
        ForgetKeyFocus(app);  // as a repaint does: the screen is drawn afresh
        screen.restyle(app);
    } else if (screen.showsPieces) {
        RepaintScreen(app);
    }
}

}  // namespace kobble
