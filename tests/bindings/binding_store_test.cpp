// Reading a command's keys from the document, storing and unbinding keys, and the duplicate pass
// over the boxes.
#include <gtest/gtest.h>

#include "bindings/binding_store.h"
#include "state/app_state.h"
#include "support/test_support.h"
#include "toolkit/picture_box.h"

namespace {

using namespace brevane;
using testing_support::crlf;

// Joins the lines with CRLF endings, as the game writes its files, and loads them in the given
// order, so line i of the list is index i in keys and values.
ConfigDocument document(std::initializer_list<std::string> lines) {
    ConfigDocument doc;
    doc.load(crlf(lines));
    return doc;
}

// The document mixes another section, alias lines, a line with no '=', a compound value and a
// lower-case header. Each case checks that only plain values under an [Engine.Input] header count,
// with the value matched ignoring letter case ("Up=moveforward" is MoveForward's second key).
TEST(GetBind, ReadsEveryKeyOfTheInputSectionAndNothingElse) {
    const ConfigDocument doc =
        document({"[Engine.GameEngine]", "EditPackages=Fire", "W=Jump", "[Engine.Input]",
                  "Aliases[0]=(Command=\"Duck\",Alias=Duck)", "Aliases=Duck", "W=MoveForward", "Up=moveforward",
                  "MouseWheelUp=PrevWeapon", "MouseWheelDown=NextWeapon", "Joy5=NextWeapon", "Y=Jump | Fire",
                  "X=Jump", "Bare", "[Other]", "Mouse4=MoveForward", "Z=Duck", "[engine.input]", "Q=Fire"});
    // first and second are what GetBind and GetBind2 must return; an empty string means no such
    // key.
    const struct {
        const char* command;
        const char* first;
        const char* second;
    } cases[] = {
        {"MoveForward", "W", "Up"},               // Mouse4 stands in another section
        {"PrevWeapon", "MouseWheelUp", ""},       // any key name the game writes
        {"NextWeapon", "MouseWheelDown", "Joy5"}, //
        {"Jump", "X", ""},                        // not W of [Engine.GameEngine]; "Jump | Fire" is no binding
        {"Duck", "", ""},                         // alias lines and other sections never bind
        {"Fire", "Q", ""},                        // the header is read ignoring letter case
        {"Bare", "", ""},
    };
    // The command is streamed into each failure message so the failing case is named.
    for (const auto& c : cases) {
        EXPECT_EQ(GetBind(doc, c.command), c.first) << c.command;
        EXPECT_EQ(GetBind2(doc, c.command), c.second) << c.command;
    }
}

TEST(StoreBinding, StoresOnTheLineWhoseKeyIsExactlyTheName) {
    ConfigDocument doc = document({"[Engine.Input]", "I=Use", "i=", "W=", "W=Jump"});
    EXPECT_TRUE(storeBinding(doc, "i", "Fire"));
    EXPECT_EQ(doc.values[1], "Use") << "\"I\" is not the key \"i\"";
    EXPECT_EQ(doc.values[2], "Fire");
    EXPECT_TRUE(storeBinding(doc, "W", "MoveForward"));
    EXPECT_EQ(doc.values[3], "MoveForward");
    EXPECT_EQ(doc.values[4], "Jump") << "only the first line of a key";

    // The snapshot shows that an empty key name returns false, changes no value and queues no
    // added setting.
    const ConfigDocument before = doc;
    EXPECT_FALSE(storeBinding(doc, "", "Fire"));
    EXPECT_EQ(doc.values, before.values);
    EXPECT_TRUE(doc.added.empty());
}

// "w" has no line of its own spelling, so it falls back to the line "W". Mouse5 appears only under
// [Engine.Pawn], so that line stays "Fire" as loaded, and a new entry under [Engine.Input] is
// queued in added instead.
TEST(StoreBinding, AKeyOnNoLineOfItsSpellingTakesTheLineTheGameReadsOrAddsOne) {
    ConfigDocument doc = document({"[Engine.Input]", "W=Jump", "[Engine.Pawn]", "Mouse5=Fire"});
    EXPECT_TRUE(storeBinding(doc, "w", "MoveForward"));
    EXPECT_EQ(doc.values[1], "MoveForward") << "the game reads W for w";
    EXPECT_TRUE(storeBinding(doc, "Mouse5", "Fire"));
    EXPECT_EQ(doc.values[3], "Fire") << "not a binding line: outside the input section";
    EXPECT_EQ(doc.added, (std::vector<brevane::AddedSetting>{{"[Engine.Input]", "Mouse5", "Fire"}}));
}

TEST(StoreBinding, AKeyNamedTwiceKeepsTheLineThatAlreadyHoldsTheCommand) {
    // The box showed "2" because of the second line; storing it must not overwrite the first.
    ConfigDocument doc = document({"[Engine.Input]", "2=Switera\",Alias=X)", "2=switchweapon 2"});
    EXPECT_TRUE(storeBinding(doc, "2", "SwitchWeapon 2"));
    EXPECT_EQ(doc.values[1], "Switera\",Alias=X)");
    EXPECT_EQ(doc.values[2], "SwitchWeapon 2");
}

TEST(UnbindKey, EmptiesTheValueAndKeepsTheLine) {
    ConfigDocument doc = document({"[Engine.Input]", "W=MoveForward", "Up=MoveForward"});
    const std::size_t lines = doc.lineCount();
    EXPECT_TRUE(unbindKey(doc, "W", "MoveForward"));
    EXPECT_EQ(doc.keys[1], "W");
    EXPECT_EQ(doc.values[1], "");
    EXPECT_EQ(doc.values[2], "MoveForward");
    EXPECT_FALSE(unbindKey(doc, "", "MoveForward"));
    EXPECT_FALSE(unbindKey(doc, "Down", "MoveForward"));
    EXPECT_EQ(doc.values[2], "MoveForward");
    EXPECT_TRUE(unbindKey(doc, "up", "MoveForward")) << "the line the game reads for up";
    EXPECT_EQ(doc.values[2], "");
    EXPECT_EQ(doc.lineCount(), lines);
    EXPECT_TRUE(doc.added.empty());
}

// Indices are: 0 GameEngine header, 1 G=Keep, 2 Input header, 3 G=Walking, 4 G=Jump. Both the
// unbind and the later store must resolve to index 4, even after its value was emptied.
TEST(BindingLineFor, AKeyNamedTwiceUnbindsAndStoresOnTheSameLine) {
    // The box of Jump shows G because of the second line; its capture must not take Walking's G.
    ConfigDocument doc = document({"[Engine.GameEngine]", "G=Keep", "[Engine.Input]", "G=Walking", "G=Jump"});
    EXPECT_EQ(bindingLineFor(doc, "G", "Jump"), 4u);
    EXPECT_TRUE(unbindKey(doc, "G", "Jump"));
    EXPECT_EQ(doc.values[3], "Walking");
    EXPECT_EQ(doc.values[4], "");
    // Captured again, G goes back onto the line it left, not over Walking.
    EXPECT_EQ(bindingLineFor(doc, "G", "Jump"), 4u);
    EXPECT_TRUE(storeBinding(doc, "G", "Jump"));
    EXPECT_EQ(doc.values[3], "Walking");
    EXPECT_EQ(doc.values[4], "Jump");
    EXPECT_EQ(doc.values[1], "Keep") << "a line outside the input section is never a binding";
    // A command that no line of G holds takes the first: the capture gave it that key.
    EXPECT_EQ(bindingLineFor(doc, "G", "Fire"), 3u);
    EXPECT_EQ(bindingLineFor(doc, "H", "Fire"), std::nullopt);
}

// The boundary is the length of the text. "ScrollLock" has 10 characters and gets 7 points;
// "MiddleMouse" has 11 and gets 6.
TEST(RestingFontSize, SevenPointsUpToTenCharactersSixBeyond) {
    const struct {
        const char* text;
        double points;
    } cases[] = {{"", 7}, {"W", 7}, {"RightMouse", 7}, {"ScrollLock", 7}, {"MiddleMouse", 6}, {"NumPadPeriod", 6}};
    for (const auto& c : cases)
        EXPECT_EQ(restingFontSize(c.text), c.points) << c.text;
}

// A bare form with a parking picture box named pb_Player and six boxes of the control array
// "tbx_Bind", indices 0 to 5. Each test starts from a fresh AppState.
struct Boxes : ::testing::Test {
    tk::Form form;
    tk::PictureBox parking{form, "pb_Player"};
    tk::ControlArray<tk::TextBox> boxes{form, "tbx_Bind"};
    AppState state;
    void SetUp() override {
        for (int i = 0; i < 6; ++i)
            boxes.add(i);
    }
    // Fills boxes from index 0 in the order given; boxes past the list keep their text.
    void show(std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* t : texts)
            boxes[i++].setText(t);
    }
    // Reads the boxes in the order members() yields them, which the expected vectors assume to be
    // index order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& entry : boxes.members())
            out.push_back(entry.second->text());
        return out;
    }
};

// Key code 38 is shown as "Up". Bind also records the name and the index in the state, and moves
// the focus from the box to the parking control.
TEST_F(Boxes, BindShowsTheNameRemembersItAndParksTheFocus) {
    form.setFocus(&boxes[3]);
    Bind(state, boxes, 3, 38, parking);
    EXPECT_EQ(boxes[3].text(), "Up");
    EXPECT_EQ(state.LastBoundKey, "Up");
    EXPECT_EQ(state.LastBoundIndex, 3);
    EXPECT_EQ(form.focused(), &parking);
}

// With "i" bound at index 2, box 1's "I" is cleared because the comparison ignores case. Box 2
// keeps its own text, and the "Up" boxes are untouched. Every box gets its resting font size back:
// "MiddleMouse" has 11 characters, so 6 points.
TEST_F(Boxes, DelKeyClearsTheBoundKeyFromEveryOtherBoxIgnoringCase) {
    show({"Up", "I", "i", "Up", "MiddleMouse", ""});
    state.LastBoundKey = "i";
    state.LastBoundIndex = 2;
    DelKey(state, boxes);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Up", "", "i", "Up", "MiddleMouse", ""}));
    EXPECT_EQ(boxes[4].fontSize(), 6);
    EXPECT_EQ(boxes[0].fontSize(), 7);
    EXPECT_EQ(boxes[5].fontSize(), 7);
}

// Code 231 yields no name, so box 1 is emptied and LastBoundKey stays empty. The following DelKey
// then has nothing to match and leaves box 3's "Up" alone.
TEST_F(Boxes, AKeyWithoutANameEmptiesTheBoxAndClearsNothingElse) {
    show({"", "W", "", "Up", "", ""});
    Bind(state, boxes, 1, 231, parking);
    DelKey(state, boxes);
    EXPECT_EQ(state.LastBoundKey, "");
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", "Up", "", ""}));
}

} // namespace
