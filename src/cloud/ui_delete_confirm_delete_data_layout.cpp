/*
 * Builds the delete dialog's panel with its countdown text and single exit button, and hands both
 * to the dialog, whose other methods use them without a null check.
 */
#include "cloud/cloud_layout.h"
#include "cloud/ui_delete_confirm_delete_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"

UIDeleteConfirmDeleteData& UIDeleteConfirmDeleteData::build(engine::Node& canvas) {
    auto& dialog = cloud_layout::dialog<UIDeleteConfirmDeleteData>(canvas, "UIDeleteConfirmDeleteData",
                                                                   "DELETING DATA", {920, 900});
    engine::Node& panel = cloud_layout::panelOf(dialog);
    engine::Node& words = cloud_layout::place(panel, "info", {780, 380}, {0.5f, 0.5f}, {0, 60});
    // Filled from countdownTime straight away, so the label already reads 10 seconds before the
    // countdown routine first sets it.
    dialog.info = &look::label(words, "infoText", CountdownText(dialog.countdownTime), look::type::body,
                               look::palette::ink);
    // The only way on is out: nothing here looks like a way back.
    engine::Node& exit = cloud_layout::place(panel, "exit", {520, 160}, {0.5f, 0}, {0, 120});
    dialog.btnExit = &look::pillButton(exit, "btnExit", "EXIT NOW", look::ButtonStyle::Go, {520, 160});
    return dialog;
}
