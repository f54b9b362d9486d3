/*
 * Connects toolkit controls to Qt widgets in both directions. Each factory method makes the widget
 * and records it with track. It then gives the control a view updater that repaints one property
 * at a time, paints the starting state, and connects the widget's user signals to the control's
 * user events. Focus follows both ways: Qt's focus changes set the form's focus, and the form's
 * focus observer moves Qt's focus, with m_followingModel stopping the echo. When a widget is
 * destroyed, it leaves both maps and its control's updater is cleared, so the model never paints a
 * deleted widget.
 */
#include "qt/binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include "app/heading_words.h"
#include "qt/bound_line_edit.h"
#include "qt/fill_when_shown.h"
#include "qt/picture_widget.h"
#include "qt/qt_text.h"
#include "qt/raw_text.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace brevane::qt {

namespace {
// DefaultColor restores the application's standard colour for this kind of widget, rather than
// keeping an earlier custom colour.
void applyColors(QWidget* w, tk::Color back, tk::Color fore) {
    QPalette palette = w->palette();
    QPalette standard = QApplication::palette(w);
    palette.setColor(QPalette::Base, back == tk::DefaultColor ? standard.color(QPalette::Base) : toQColor(back));
    palette.setColor(QPalette::Text, fore == tk::DefaultColor ? standard.color(QPalette::Text) : toQColor(fore));
    w->setPalette(palette);
}
} // namespace

Binder::Binder(tk::Form& form, QObject* parent) : QObject(parent), m_form(form) {
    connect(qApp, &QApplication::focusChanged, this, &Binder::onQtFocusChanged);
    m_form.setFocusObserver([this](tk::Control* control) {
        QWidget* w = widgetFor(control);
        // Skips unbound controls, and widgets that already have the focus, so no focus event is
        // produced for nothing.
        if (!w || w == QApplication::focusWidget()) return;
        // Set so that onQtFocusChanged ignores the Qt focus change this causes, rather than
        // reporting it back to the form inside its own observer.
        m_followingModel = true;
        w->setFocus(Qt::OtherFocusReason);
        m_followingModel = false;
    });
}

// The observer captures this, so it must be detached before the binder goes.
Binder::~Binder() { m_form.setFocusObserver(nullptr); }

void Binder::track(tk::Control& control, QWidget* widget) {
    // The control's name becomes the object name, which nameForScreenReaders falls back on.
    widget->setObjectName(QString::fromStdString(control.name()));
    m_widgets[&control] = widget;
    m_controls[widget] = &control;
    widget->setEnabled(control.enabled());
    if (!control.toolTip().empty()) widget->setToolTip(toQt(control.toolTip()));
    // The updaters hold raw widget pointers, so on destruction both map entries are erased and the
    // control's updater is cleared.
    connect(widget, &QObject::destroyed, this, [this, &control, widget] {
        m_widgets.erase(&control);
        m_controls.erase(widget);
        control.setViewUpdater(nullptr);
    });
}

void Binder::onQtFocusChanged(QWidget*, QWidget* now) {
    if (m_followingModel || !now) return; // the window losing activation moves no focus in the model
    // A combo box's inner line edit stands for the combo box.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (tk::Control* control = controlFor(w)) {
            m_form.setFocus(control);
            return;
        }
        if (w->isWindow()) break;
    }
    // Focus on an unbound widget leaves no control focused in the model.
    m_form.setFocus(nullptr);
}

QWidget* Binder::widgetFor(const tk::Control* control) const {
    auto it = m_widgets.find(control);
    // The QPointer gives null once the widget is gone, even before the destroyed handler has
    // erased it.
    return it == m_widgets.end() ? nullptr : it->second.data();
}

tk::Control* Binder::controlFor(const QWidget* widget) const {
    auto it = m_controls.find(widget);
    return it == m_controls.end() ? nullptr : it->second;
}

namespace {
// Drops the '&' mnemonic markers and trims, so "&Video " is passed to headingWords as "Video".
QString asWords(QString text) {
    text.remove('&');
    return QString::fromStdString(headingWords(text.trimmed().toStdString()));
}

// Finds the nearest enclosing group box with a non-blank title inside the same window, or returns
// empty.
QString frameOf(const QWidget* widget) {
    for (QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().trimmed().isEmpty())
            return asWords(frame->title());
    return {};
}

/// The label that stands for `widget` (its buddy), in the same window.
QString labelFor(const QWidget* widget) {
    // Scans every label of the window on each call.
    for (QLabel* label : widget->window()->findChildren<QLabel*>())
        if (label->buddy() == widget && !label->text().trimmed().isEmpty()) return asWords(label->text());
    return {};
}
} // namespace

// Widgets that already have an accessible name are left alone. The fallbacks are tried in order
// until one gives a non-empty name.
void Binder::nameForScreenReaders(const std::function<QString(const tk::Control&)>& caption) {
    for (const auto& [widget, control] : m_controls) {
        // The map keys are const pointers, while setting a name needs a mutable widget.
        auto* w = const_cast<QWidget*>(widget);
        if (!w->accessibleName().isEmpty()) continue;
        QString name = caption(*control);
        if (name.isEmpty())
            if (auto* button = qobject_cast<QAbstractButton*>(w)) name = asWords(button->text());
        if (name.isEmpty()) name = labelFor(w);
        // Only the tool tip's first line is used.
        if (name.isEmpty()) name = asWords(w->toolTip().section('\n', 0, 0));
        if (name.isEmpty()) {
            const QString frame = frameOf(w);
            // With a frame, the name is the frame title, ", " and the object name; without one,
            // just the object name.
            name = frame.isEmpty() ? w->objectName() : frame + ", " + w->objectName();
        }
        w->setAccessibleName(name);
    }
}

QLineEdit* Binder::textBox(tk::TextBox& box) {
    auto* edit = new BoundLineEdit(box);
    track(box, edit);
    auto paint = [edit, &box](tk::Property p) {
        switch (p) {
        case tk::Property::Text: {
            // A non-zero passwordChar switches the echo mode, repainted with the text.
            edit->setEchoMode(box.passwordChar() ? QLineEdit::Password : QLineEdit::Normal);
            QString text = toQt(box.text());
            // Compared first, because QLineEdit::setText moves the cursor to the end even when the
            // text is the same.
            if (edit->text() != text) edit->setText(text);
            break;
        }
        case tk::Property::Locked: edit->setReadOnly(box.locked()); break;
        case tk::Property::Font: {
            QFont font = edit->font();
            font.setBold(box.fontBold());
            // A size of zero or less means the application's default size.
            if (box.fontSize() > 0) font.setPointSizeF(box.fontSize());
            else font.setPointSizeF(QApplication::font().pointSizeF());
            edit->setFont(font);
            break;
        }
        case tk::Property::Colors: applyColors(edit, box.backColor(), box.foreColor()); break;
        case tk::Property::Enabled: edit->setEnabled(box.enabled()); break;
        case tk::Property::Visible: edit->setVisible(box.visible()); break;
        case tk::Property::ToolTip: edit->setToolTip(toQt(box.toolTip())); break;
        default: break;
        }
    };
    box.setViewUpdater(paint);
    // Enabled and tool tip were set by track; only these four are painted at first.
    for (auto p : {tk::Property::Text, tk::Property::Locked, tk::Property::Font, tk::Property::Colors}) paint(p);
    // textEdited comes only from the user, not from setText, so the model's own changes are not
    // echoed back to it.
    connect(edit, &QLineEdit::textEdited, this, [&box](const QString& text) { box.userTypes(fromQt(text)); });
    return edit;
}

QCheckBox* Binder::checkBox(tk::CheckBox& box) {
    auto* check = new QCheckBox(toQt(box.caption()));
    track(box, check);
    auto paint = [check, &box](tk::Property p) {
        if (p == tk::Property::Value) check->setChecked(box.checked());
        else if (p == tk::Property::Caption) check->setText(toQt(box.caption()));
        else if (p == tk::Property::Enabled) check->setEnabled(box.enabled());
        else if (p == tk::Property::Visible) check->setVisible(box.visible());
    };
    box.setViewUpdater(paint);
    paint(tk::Property::Value);
    // clicked comes only from the user, so setChecked in paint does not call back into the model.
    connect(check, &QCheckBox::clicked, this, [&box](bool on) { box.setChecked(on); });
    return check;
}

QRadioButton* Binder::optionButton(tk::OptionButton& button) {
    auto* radio = new QRadioButton(toQt(button.caption()));
    // One exclusive group per setting: a screen reader announces "1 of 2", and the arrow keys move
    // between the buttons of a setting. The model still decides which one is selected.
    QButtonGroup*& group = m_radioGroups[&button.group()];
    if (!group) {
        group = new QButtonGroup(this);
        group->setExclusive(true);
    }
    group->addButton(radio);
    track(button, radio);
    auto paint = [radio, group, &button](tk::Property p) {
        if (p == tk::Property::Value && radio->isChecked() != button.value()) {
            // An exclusive group cannot show none selected; the model may (a value no button names).
            group->setExclusive(button.value());
            radio->setChecked(button.value());
            group->setExclusive(true);
        } else if (p == tk::Property::Enabled) {
            radio->setEnabled(button.enabled());
        }
    };
    button.setViewUpdater(paint);
    paint(tk::Property::Value);
    connect(radio, &QRadioButton::clicked, this, [radio, &button] {
        // The radio is then set back to whatever the model holds, in case the model did not take
        // the value.
        button.setValue(true);
        radio->setChecked(button.value());
    });
    connect(radio, &QRadioButton::toggled, this, [radio, &button](bool on) {
        // The arrow keys select a button of the group without a click.
        if (on && !button.value()) button.setValue(true);
        (void)radio;
    });
    return radio;
}

QComboBox* Binder::comboBox(tk::ComboBox& box) {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    // NoInsert keeps the list under the model's control: Enter does not add typed text as an item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    track(box, combo);
    auto paint = [combo, &box](tk::Property p) {
        // Blocks the combo's signals while it is cleared and refilled, so the repaint reports
        // nothing back.
        QSignalBlocker block(combo);
        if (p == tk::Property::List) {
            combo->clear();
            for (const auto& entry : box.list()) combo->addItem(toQt(entry));
        }
        if (p == tk::Property::List || p == tk::Property::Text) {
            QString text = toQt(box.text());
            // After a list change the edit text is restored from the model, since clear() and
            // addItem may change it.
            if (combo->currentText() != text) combo->setEditText(text);
        }
        if (p == tk::Property::Enabled) combo->setEnabled(box.enabled());
    };
    box.setViewUpdater(paint);
    paint(tk::Property::List);
    // activated fires only for a user's pick, with the index in the model's list order.
    connect(combo, &QComboBox::activated, this, [&box](int index) { box.userPicks(index); });
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [&box](const QString& text) { box.userTypes(fromQt(text)); });
    return combo;
}

QPushButton* Binder::button(tk::CommandButton& model, bool compact) {
    auto* push = new QPushButton(toQt(model.caption()));
    track(model, push);
    if (compact) {
        // Compact buttons are 20 by 20 and take focus only by click. Held down, they repeat after
        // 400 ms and then every 90 ms, about 11 steps a second.
        push->setFixedSize(20, 20);
        push->setFocusPolicy(Qt::ClickFocus);
        push->setAutoRepeat(true);
        push->setAutoRepeatDelay(400);
        push->setAutoRepeatInterval(90);
    }
    model.setViewUpdater([push, &model](tk::Property p) {
        if (p == tk::Property::Caption) push->setText(toQt(model.caption()));
        else if (p == tk::Property::Enabled) push->setEnabled(model.enabled());
    });
    connect(push, &QPushButton::clicked, this, [&model] { model.userClicks(); });
    return push;
}

QLabel* Binder::label(tk::Label& model) {
    auto* text = new QLabel(toQt(model.caption()));
    track(model, text);
    auto paint = [text, &model](tk::Property p) {
        if (p == tk::Property::Caption) text->setText(toQt(model.caption()));
        // A default colour leaves the palette as it is.
        if (p == tk::Property::Colors && model.foreColor() != tk::DefaultColor) {
            QPalette palette = text->palette();
            palette.setColor(QPalette::WindowText, toQColor(model.foreColor()));
            text->setPalette(palette);
        }
    };
    model.setViewUpdater(paint);
    // The caption was set by the constructor, so only the colour needs a first paint.
    paint(tk::Property::Colors);
    return text;
}

PictureWidget* Binder::picture(tk::PictureBox& box) {
    auto* picture = new PictureWidget;
    track(box, picture);
    auto paint = [picture, &box](tk::Property p) {
        // The model gives both a picture and a fallback picture; both go to showFile.
        if (p == tk::Property::Picture)
            picture->showFile(QString::fromStdString(box.picture()), QString::fromStdString(box.fallbackPicture()));
        if (p == tk::Property::Colors && box.backColor() != tk::DefaultColor) {
            picture->setAutoFillBackground(true);
            QPalette palette = picture->palette();
            palette.setColor(QPalette::Window, toQColor(box.backColor()));
            picture->setPalette(palette);
        }
    };
    box.setViewUpdater(paint);
    paint(tk::Property::Picture);
    paint(tk::Property::Colors);
    return picture;
}

QPlainTextEdit* Binder::richText(tk::RichTextBox& box) {
    auto* edit = new QPlainTextEdit;
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    track(box, edit);
    // A long text costs more to lay out than the whole rest of the window: while the box is hidden
    // the text waits, and the box shows it (with its selection) from its first paint on.
    struct State {
        bool updating = false;
        bool textWaiting = false;
    };
    auto state = std::make_shared<State>();
    auto showSelection = [edit, &box, state] {
        state->updating = true;
        QTextCursor cursor = edit->textCursor();
        // The model's selection offsets are converted by displayOffset against the model's text
        // before they reach the cursor.
        int start = displayOffset(box.text(), box.selStart());
        int end = displayOffset(box.text(), box.selStart() + box.selLength());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
        state->updating = false;
    };
    auto showText = [edit, &box, state, showSelection] {
        state->textWaiting = false;
        state->updating = true;
        edit->setPlainText(toDisplayText(box.text()));
        state->updating = false;
        showSelection();
    };
    auto paint = [edit, state, showText, showSelection](tk::Property p) {
        if (p == tk::Property::Text) {
            // Selection repaints are ignored while the text waits, because showText ends by
            // calling showSelection.
            state->textWaiting = true;
            fillWhenShown(edit, showText);
        } else if (p == tk::Property::Selection && !state->textWaiting) {
            showSelection();
        }
    };
    box.setViewUpdater(paint);
    paint(tk::Property::Text);
    connect(edit, &QPlainTextEdit::textChanged, this, [edit, &box, state] {
        // textChanged also fires for setPlainText, so changes made while updating are not reported
        // as typing.
        if (!state->updating) box.userTypes(fromDisplayText(editorText(*edit->document())));
    });
    connect(edit, &QPlainTextEdit::cursorPositionChanged, this, [edit, &box, state] {
        if (state->updating) return;
        QTextCursor cursor = edit->textCursor();
        // The reverse of showSelection: cursor positions go through byteOffset and become a start
        // and a length.
        long start = byteOffset(box.text(), cursor.selectionStart());
        long end = byteOffset(box.text(), cursor.selectionEnd());
        box.userSelects(start, end - start);
    });
    return edit;
}

// A timer has no widget and is not tracked; the QTimer belongs to the binder.
void Binder::timer(tk::Timer& model) {
    auto* clock = new QTimer(this);
    auto paint = [clock, &model] {
        if (model.enabled() && model.interval() > 0) {
            // Restarts only when stopped or when the interval changed, so repeated updates do not
            // reset a running countdown. Disabled, or with an interval of 0, the clock stops.
            if (!clock->isActive() || clock->interval() != model.interval()) clock->start(model.interval());
        } else {
            clock->stop();
        }
    };
    model.setViewUpdater(paint);
    paint();
    connect(clock, &QTimer::timeout, this, [&model] { model.fire(); });
}

} // namespace brevane::qt
