// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"
#include "model/food/FoodPreview.h"
#include "model/search/TypedAmount.h"

#include <QDialog>
#include <memory>

class Bundle;
class FoodListController;

namespace Ui {
class AddFoodSheet;
}

// The add-food sheet over the main window: a search field over the catalogue list, and beside it a preview of the
// highlighted food that follows the highlight as it moves. Return in the field, the Add button and a double-click
// ask for the chosen foods to be added; while nothing matches the query, the sheet says so and stays open. Escape and
// Cancel close it.
class AddFoodSheet : public QDialog
{
    Q_OBJECT
public:
    AddFoodSheet(FoodListController *list, const Bundle &bundle, QWidget *window);
    ~AddFoodSheet() override;

    Ui::AddFoodSheet *ui() const { return m_ui.get(); }

    // Opens the sheet with the search field focused and its text selected, so typing starts a new query.
    void open() override;

    // How many food files the preview has read.
    int previewReads() const { return m_previews.reads(); }
    // The preview's text for a food, as rich text.
    static QString previewText(const FoodPreview &preview);
    // The highlighted food, when it is one of the user's own; empty otherwise.
    QString highlightedOwnFood() const;
    // One of the user's own foods changed: its preview is read again.
    void foodChanged(const QString &name);
    // The list of the catalogue and the user's own foods, filtered by the search as it stands; changed (one of the
    // user's own foods that was saved) is read again and becomes the highlighted choice, ready to be added.
    void showFoods(const QStringList &catalogue, const QStringList &own, const QString &changed);
    // The amount that the search carries ("2 eggs") as an entry of the food; nothing when it carries none, and the
    // food then goes in at its starting amount.
    std::optional<TypedAmount::Entry> typedEntry(const QString &name);

protected:
    void hideEvent(QHideEvent *event) override;

signals:
    void addRequested();
    void editFoodRequested(const QString &name);
    void deleteFoodRequested(const QString &name);

private:
    void showPreview();
    void updateOwnFoodButtons();
    // "2 selected", nothing, or "No food matches".
    void showCount();
    void requestAdd();

    std::unique_ptr<Ui::AddFoodSheet> m_ui;
    FoodListController *m_list;
    FoodPreviewCache m_previews;
    Bundle m_bundle;
    std::optional<TypedAmount::Query> m_typed;
};
