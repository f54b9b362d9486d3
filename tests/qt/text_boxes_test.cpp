// Text through the real editors: a one-line box drops the line breaks of a paste, and the alias and
// raw pages give back every character they were given, edited or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "documents/windows1252.h"
#include "qt/binder.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/text_box.h"

namespace {

const char* const kInjection = "Bob\r\nInjected=1";

TEST(OneLineBoxesOnScreen, APasteLosesItsLineBreaks) {
    tk::Form form;
    brevane::qt::Binder binder(form);
    tk::TextBox box(form, "tbx_Name");
    tk::ComboBox combo(form, "cb_Character", {"Jakob"});
    std::unique_ptr<QLineEdit> edit(binder.textBox(box));
    std::unique_ptr<QComboBox> comboEdit(binder.comboBox(combo));
    for (QLineEdit* line : {edit.get(), comboEdit->lineEdit()}) {
        QWidget* shown = line == edit.get() ? static_cast<QWidget*>(edit.get()) : comboEdit.get();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        QApplication::clipboard()->setText(QString::fromLatin1(kInjection));
        line->setFocus();
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(line->text(), "BobInjected=1");
    }
    EXPECT_EQ(box.text(), "BobInjected=1");
    EXPECT_EQ(combo.text(), "BobInjected=1");
}

TEST(TextPagesOnScreen, EveryCharacterComesBackAfterAnEdit) {
    tk::Form form;
    brevane::qt::Binder binder(form);
    tk::RichTextBox box(form, "RTB_User(0)");
    std::unique_ptr<QPlainTextEdit> edit(binder.richText(box));
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
    // Every character up to U+00FF but NUL (Qt's editor ends its text there), one beyond U+FFFF, a
    // lone CR and a lone LF among CR LF pairs.
    std::string all;
    for (char32_t c = 1; c < 256; ++c)
        brevane::appendUtf8(all, c);
    all += "\xf0\x9d\x84\x9e";
    const std::string text = "[A]\r\nName=Bob\xc2\xa0the\xc2\xa0"
                             "Brave\r\n" +
                             all + "\r\nlone\rcr and lone\nlf\r\n\r\n";
    box.setText(text);
    edit->setFocus();
    QTest::keyClick(edit.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit.get(), "x");
    EXPECT_EQ(box.text(), text + "x");
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    EXPECT_EQ(box.text(), text);
}

} // namespace
