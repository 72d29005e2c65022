/*
 * Feeds the text typed into the bar to the table list as the shown page's filter and shows why a
 * text cannot be read. An edit starts a single-shot timer whose timeout runs Apply; Enter, Escape
 * and Down run it at once. The list keeps the filter text per page, so the bar only mirrors it:
 * PageLeaving hands over text not applied yet, and PageFilterShown loads the text and problem of
 * the new page.
 */
#include "ui/qt/ListFilterBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/qt/QtUiText.h"
#include "ui/qt/QtUtf16.h"
#include "ui/qt/TableListView.h"

namespace tavrin::ui {

namespace {

// The pause after the last key before the list follows the typing.
constexpr int kPauseMilliseconds = 250;

constexpr UiText kPlaceholder =
    TAVRIN_TR_NOOP("ListFilterBar", "筛选 (Ctrl+L): 任一列含有的文字，或 标题=值，如 武勇>80 势力=長波家 (= != < <= > >= ~)");

struct ProblemText {
    FilterError error;
    UiText text;
};

constexpr ProblemText kProblemTexts[] = {
    {FilterError::NoColumn, TAVRIN_TR_NOOP("ListFilterBar", "“%1”: 运算符前面要写列的标题")},
    {FilterError::UnknownColumn, TAVRIN_TR_NOOP("ListFilterBar", "“%1”: 列表中没有这个标题的列")},
    {FilterError::NoValue, TAVRIN_TR_NOOP("ListFilterBar", "“%1”: 运算符后面缺少要比较的值")},
    {FilterError::NotANumber, TAVRIN_TR_NOOP("ListFilterBar", "“%1”: 比较大小要用整数")},
    {FilterError::OpenQuote, TAVRIN_TR_NOOP("ListFilterBar", "“%1”: 引号没有闭合")},
};

}  // namespace

std::vector<UiText> FilterBarTexts() {
    std::vector<UiText> texts = {kPlaceholder, kShownRowsText};
    for (const ProblemText& row : kProblemTexts) texts.push_back(row.text);
    return texts;
}

QString FilterProblemText(const FilterProblem& problem) {
    // An error with no row in the table gives an empty text.
    for (const ProblemText& row : kProblemTexts) {
        if (row.error == problem.error) return Tr(row.text).arg(ToQString(problem.term));
    }
    return {};
}

QString ShownRowsText(const TableListPage& page) {
    if (page.Page() >= kNoPage) return {};
    return Tr(kShownRowsText).arg(page.RowCount()).arg(page.FilledRowCount());
}

ListFilterBar::ListFilterBar(TableListView& list, QWidget* parent)
    : QWidget(parent), list_(list), line_(new QLineEdit(this)), message_(new QLabel(this)) {
    setObjectName(QStringLiteral("filterBar"));
    line_->setObjectName(QStringLiteral("filterLine"));
    line_->setPlaceholderText(Tr(kPlaceholder));
    // Lets eventFilter see Escape and Down before the line edit handles them.
    line_->installEventFilter(this);
    message_->setObjectName(QStringLiteral("filterMessage"));
    message_->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(line_, 3);
    layout->addWidget(message_, 2);

    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &ListFilterBar::Apply);
    // Each edit restarts the timer, so Apply runs 250 ms after the last one. textEdited is not
    // emitted for setText, so loading a page's text does not count as typing.
    connect(line_, &QLineEdit::textEdited, this, [this] { pause_.start(); });
    // The clear button changes the text without an edit. Its icon is looked up in the theme, which
    // start-up does not wait for: it comes with the first text.
    connect(line_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // ShowPageFilter setting an empty text can land here too; Apply then finds the text
        // unchanged and leaves the list alone.
        if (text.isEmpty()) pause_.start();
        if (!text.isEmpty() && !line_->isClearButtonEnabled()) line_->setClearButtonEnabled(true);
    });
    connect(line_, &QLineEdit::returnPressed, this, &ListFilterBar::Apply);
    connect(&list_, &TableListView::PageLeaving, this, &ListFilterBar::KeepPendingText);
    connect(&list_, &TableListView::PageFilterShown, this, &ListFilterBar::ShowPageFilter);
    FollowPalette();
}

void ListFilterBar::FocusLine() {
    line_->setFocus(Qt::ShortcutFocusReason);
    line_->selectAll();
}

// isHidden tells the message's own state, so this also answers while the bar is not on screen.
QString ListFilterBar::Message() const { return message_->isHidden() ? QString() : message_->text(); }

void ListFilterBar::Apply() {
    pause_.stop();
    const std::u16string text = line_->text().toStdU16String();
    // Applying an unchanged text could reset the model and lose the selection, so only the message
    // is renewed.
    if (text == list_.FilterText()) {
        ShowProblem(list_.FilterTextProblem());
        return;
    }
    ShowProblem(list_.SetFilterText(text));
}

void ListFilterBar::ShowProblem(const FilterProblem& problem) {
    message_->setText(FilterProblemText(problem));
    message_->setHidden(problem.IsNone());
}

// Text typed within the pause belongs to the page being left.
void ListFilterBar::KeepPendingText() {
    // With the timer stopped, the list already has the text. This must run before the current page
    // changes, because KeepFilterText stores under the current page.
    if (!pause_.isActive()) return;
    pause_.stop();
    list_.KeepFilterText(line_->text().toStdU16String());
}

void ListFilterBar::ShowPageFilter() {
    pause_.stop();
    line_->setText(ToQString(list_.FilterText()));
    ShowProblem(list_.FilterTextProblem());
}

bool ListFilterBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == line_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Down) {
            // Pending text takes effect before the focus moves, so the list already follows it
            // when the next key arrives there.
            Apply();
            list_.setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ListFilterBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) FollowPalette();
}

// The message in a red that reads on the light and the dark palette.
void ListFilterBar::FollowPalette() {
    // Lightness runs from 0 to 255, so 128 splits dark from light windows. The label's copied
    // palette is changed, not the bar's, so the bar's changeEvent is not triggered again.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QPalette colours = message_->palette();
    colours.setColor(QPalette::WindowText, dark ? QColor(255, 120, 110) : QColor(190, 20, 20));
    message_->setPalette(colours);
}

}  // namespace tavrin::ui
