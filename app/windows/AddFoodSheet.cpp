// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/AddFoodSheet.h"

#include "app/models/FoodListController.h"
#include "app/windows/Sheet.h"
#include "model/base/Format.h"
#include "model/search/SearchTerms.h"
#include "views/DeferredIconEngine.h"
#include "views/FoodListDelegate.h"
#include "views/ItemRoles.h"
#include "views/ListKeyForwarder.h"
#include "views/PngIcon.h"

#include "ui_AddFoodSheet.h"

#include <QAction>
#include <QBackingStore>
#include <QHideEvent>
#include <QIcon>
#include <QSet>

namespace {

// Runs a search dialog: the typed text filters the list model, the list's current row decides the
// preview and the edit and delete buttons, and its selection decides the count. Current row and
// selection are separate states with signals of their own, and a model reset refreshes what hangs
// on them. The sheet changes no foods itself: it emits requests, and finish, foodChanged and
// showFoods are there for the code that acts on them. Previews come from a cache that must be told
// to forget a food whose values changed.
QString amountText(std::optional<float> amount, FoodPreview::Nutrient nutrient)
{
    // The data has no value for it: the day's totals count it as 0, but it is not known to be 0.
    if (!amount)
        return AddFoodSheet::tr("no value");
    return formatFixed(double(*amount), nutrient == FoodPreview::Energy ? 0 : 1) + u' '
        + FoodPreview::nutrientUnit(nutrient);
}

} // namespace

AddFoodSheet::AddFoodSheet(FoodListController *list, const Bundle &bundle, QWidget *window)
    : m_ui(std::make_unique<Ui::AddFoodSheet>())
    , m_list(list)
    , m_previews(bundle)
    , m_bundle(bundle)
{
    m_ui->setupUi(this);
    makeSheet(this, window);
    m_ui->foodlist->setModel(list);
    m_ui->foodlist->setItemDelegate(new FoodListDelegate(m_ui->foodlist));
    list->setSelectionModel(m_ui->foodlist->selectionModel());

    auto *search = m_ui->searchfield;
    // An amount typed with the food ("2 eggs") is taken off the query: the food is found by the other words.
    connect(search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_typed = TypedAmount::parse(text);
        m_list->setFilterString(m_typed ? m_typed->words : text);
        showPreview();
    });
    // After the list has followed the query.
    connect(search, &QLineEdit::textChanged, this, &AddFoodSheet::showCount);
    connect(search, &QLineEdit::returnPressed, this, &AddFoodSheet::requestAdd);
    search->installEventFilter(new ListKeyForwarder(m_ui->foodlist, search));
    // The field's own clear button, shown while it holds text; QLineEdit's would look its icon up in the theme. Its
    // image is read when the button is first shown, by the PNG reader alone.
    auto *clear = search->addAction(DeferredIconEngine::icon([] {
        return PngIcon::fromFiles(
            { QStringLiteral(":/icons/edit-clear.png"), QStringLiteral(":/icons/edit-clear@2x.png") });
    }),
        QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("clearSearchAction"));
    clear->setToolTip(tr("Clear"));
    clear->setVisible(false);
    connect(
        search, &QLineEdit::textChanged, clear, [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    connect(clear, &QAction::triggered, search, [search] {
        search->clear();
        search->setFocus(Qt::OtherFocusReason);
    });
    connect(m_ui->addButton, &QPushButton::clicked, this, &AddFoodSheet::requestAdd);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->foodlist, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        m_ui->foodlist->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        emit addRequested();
    });
    connect(m_ui->foodlist->selectionModel(), &QItemSelectionModel::selectionChanged, this, &AddFoodSheet::showCount);
    // A new list drops the selection without a word: the count must not stay behind.
    connect(list, &QAbstractItemModel::modelReset, this, &AddFoodSheet::showCount);
    // The highlight is the list's current row: Up and Down in the field move it, and a new search puts it on the
    // best match.
    connect(m_ui->foodlist->selectionModel(), &QItemSelectionModel::currentChanged, this, &AddFoodSheet::showPreview);
    connect(list, &QAbstractItemModel::modelReset, this, &AddFoodSheet::showPreview);
    connect(m_ui->foodlist->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &AddFoodSheet::updateOwnFoodButtons);
    connect(list, &QAbstractItemModel::modelReset, this, &AddFoodSheet::updateOwnFoodButtons);
    connect(m_ui->editFoodButton, &QPushButton::clicked, this, [this] {
        if (const QString name = highlightedOwnFood(); !name.isEmpty())
            emit editFoodRequested(name);
    });
    connect(m_ui->deleteFoodButton, &QPushButton::clicked, this, [this] {
        if (const QString name = highlightedOwnFood(); !name.isEmpty())
            emit deleteFoodRequested(name);
    });
}

void AddFoodSheet::showCount()
{
    const qsizetype n = m_list->selectedObjects().size();
    if (m_list->rowCount() == 0 && !m_ui->searchfield->text().trimmed().isEmpty())
        m_ui->matchcount->setText(tr("No food matches"));
    else if (n == 0)
        m_ui->matchcount->clear();
    else
        m_ui->matchcount->setText(tr("%n selected", nullptr, int(n)));
}

void AddFoodSheet::requestAdd()
{
    // Nothing to add: the sheet stays, with the query, for the user to change it.
    if (m_list->rowCount() == 0) {
        showCount();
        return;
    }
    // Sent even when no row is selected: only an empty list holds the request back, so the
    // receiver must expect an empty choice.
    emit addRequested();
}

void AddFoodSheet::showPreview()
{
    const QModelIndex current = m_ui->foodlist->currentIndex();
    if (!current.isValid()) {
        m_ui->foodpreview->clear();
        return;
    }
    const FoodPreview &preview = m_previews.preview(m_list->nameAt(current.row()));
    QString html = previewText(preview);
    // What Return adds, under the name.
    if (m_typed) {
        const qsizetype afterName = html.indexOf(u"</p>"_qs) + 4;
        html.insert(afterName,
            u"<p><b>%1</b></p>"_qs.arg(TypedAmount::resolve(*m_typed, preview.measures()).preview.toHtmlEscaped()));
    }
    m_ui->foodpreview->setText(html);
}

std::optional<TypedAmount::Entry> AddFoodSheet::typedEntry(const QString &name)
{
    if (!m_typed)
        return std::nullopt;
    return TypedAmount::resolve(*m_typed, m_previews.preview(name).measures());
}

QString AddFoodSheet::previewText(const FoodPreview &preview)
{
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(preview.name().toHtmlEscaped());
    if (!preview.isRead() && preview.measures().isEmpty()) {
        html += tr("<p>No nutrient data for this food.</p>");
        return html;
    }
    // Decides the third column for the header and every row alike, and guards front(), which an
    // empty list does not allow.
    const bool hasMeasure = !preview.measures().isEmpty();
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><tr><th></th><th align=\"right\">%1</th>")
                .arg(tr("per 100 g"));
    if (hasMeasure) {
        const FoodPreview::Measure &first = preview.measures().front();
        // One arg call fills both places in a single pass, so a "%2" inside a measure's text stays
        // as it is. A first measure of 28.4 g reads 28 g here and 28.4 g in the list below.
        html += QStringLiteral("<th align=\"right\">%1<br>(%2 g)</th>")
                    .arg(tr("per %1").arg(first.shown.toHtmlEscaped()), formatFixed(double(first.grams), 0));
    }
    html += QStringLiteral("</tr>");
    for (int i = 0; i < FoodPreview::nutrientCount; ++i) {
        const auto nutrient = FoodPreview::Nutrient(i);
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td>")
                    .arg(FoodPreview::nutrientName(nutrient), amountText(preview.per100g(nutrient), nutrient));
        if (hasMeasure)
            html += QStringLiteral("<td align=\"right\">%1</td>")
                        .arg(amountText(preview.perFirstMeasure(nutrient), nutrient));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    if (hasMeasure) {
        html += QStringLiteral("<p><b>%1</b><br>").arg(tr("Measures"));
        QStringList lines;
        for (const FoodPreview::Measure &measure : preview.measures())
            lines
                += QStringLiteral("%1: %2 g").arg(measure.shown.toHtmlEscaped(), formatFixed(double(measure.grams), 1));
        html += lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    return html;
}

QString AddFoodSheet::highlightedOwnFood() const
{
    const QModelIndex current = m_ui->foodlist->currentIndex();
    if (!current.isValid() || !current.data(ItemRole::OwnFood).toBool())
        return {};
    return m_list->nameAt(current.row());
}

void AddFoodSheet::foodChanged(const QString &name)
{
    m_previews.forget(name);
    showPreview();
}

void AddFoodSheet::showFoods(const QStringList &catalogue, const QStringList &own, const QString &changed)
{
    foodChanged(changed);
    m_list->setContent(catalogue + own);
    m_list->setOwnFoods(QSet<QString>(own.cbegin(), own.cend()));
    m_list->setFilterString(m_ui->searchfield->text());
    // A food saved from the sheet becomes its highlighted choice; one that comes while the sheet is closed (a merge,
    // an import, an undo) moves no highlight that the next opening would not show.
    if (!isVisible() || !m_list->isOwnFood(changed))
        return;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (m_list->nameAt(row) == changed) {
            const QModelIndex index = m_list->index(row);
            m_ui->foodlist->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            m_ui->foodlist->scrollTo(index);
            return;
        }
    }
}

void AddFoodSheet::updateOwnFoodButtons()
{
    const bool own = !highlightedOwnFood().isEmpty();
    m_ui->editFoodButton->setEnabled(own);
    m_ui->deleteFoodButton->setEnabled(own);
}

// Defined here, where Ui::AddFoodSheet is a complete type, as deleting it through unique_ptr
// needs.
AddFoodSheet::~AddFoodSheet() = default;

void AddFoodSheet::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The sheet is a window of its own, whose backing store (its size in pixels, 1.5 MB or more) Qt keeps while it is
    // hidden, which is most of the time: it is made again when the sheet next paints. A window minimised by the
    // desktop is still shown, and keeps it.
    if (QBackingStore *store = backingStore(); store && !isVisible())
        store->resize(QSize(1, 1));
}

void AddFoodSheet::open()
{
    // Read at the first opening, not at start-up: a diary without recent foods starts on everyday foods.
    if (!m_list->hasStarterObjects())
        m_list->setStarterObjects(SearchTerms::stapleNames(m_bundle));
    QDialog::open();
    // What Return adds is what the list shows highlighted, with its preview.
    if (const QModelIndex current = m_ui->foodlist->currentIndex(); current.isValid())
        m_ui->foodlist->scrollTo(current);
    m_ui->searchfield->setFocus(Qt::OtherFocusReason);
    m_ui->searchfield->selectAll();
}
