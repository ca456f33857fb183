#include "tform1.h"

#include "builtin_schemes.h"
#include "catalogue.h"
#include "chooser_table.h"
#include "colour_group.h"
#include "file_commands.h"
#include "file_menu_panels.h"
#include "flat_button.h"
#include "flat_edit.h"
#include "from_tcolor.h"
#include "key_bindings.h"
#include "qt_printers.h"
#include "scheme_text.h"
#include "scripted_dialogs.h"
#include "window_rect.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Thousands of random clicks, pointer moves, drags, typed names and keys on the main window, with the
// dialogs answered at random, and after every step the rules that no sequence of events may break.
// A failure names the seed and the step; MONKEY_SEED=<seed> runs that seed again.
namespace {

using ::testing::IsEmpty;

constexpr std::array kFixedSeeds{1U, 20240601U, 3735928559U};
constexpr const char* kSeedVariable = "MONKEY_SEED";
constexpr int kSteps = 4000;
constexpr int kStepsBetweenGrabs = 100;

enum class Gesture { Click, RightClick, Move, Drag, TypeName, Key };

// Where a gesture starts: a preview element, a shell widget that can be seen (a title button,
// a menu item, a chooser button, the name prompt, the banner), the buttons that close or
// minimise the window, or any point at all.
enum class Aim { Element, ShownWidget, WindowControl, Anywhere };

struct Habit {
    Gesture gesture;
    Aim aim;
    int weight;
};

constexpr std::array kHabits{
    Habit{Gesture::Click, Aim::Element, 30},      Habit{Gesture::Click, Aim::ShownWidget, 30},
    Habit{Gesture::Click, Aim::Anywhere, 6},      Habit{Gesture::Click, Aim::WindowControl, 1},
    Habit{Gesture::RightClick, Aim::Element, 2},  Habit{Gesture::Move, Aim::Element, 8},
    Habit{Gesture::Move, Aim::ShownWidget, 14},   Habit{Gesture::Move, Aim::Anywhere, 6},
    Habit{Gesture::Drag, Aim::ShownWidget, 2},    Habit{Gesture::Drag, Aim::Anywhere, 1},
    Habit{Gesture::TypeName, Aim::Anywhere, 6},   Habit{Gesture::Key, Aim::Anywhere, 8},
};

constexpr std::array kWindowControls{"FlatButton23", "FlatButton24", "FlatButton33"};  // "X", "_", "Выход"

// Refused, accepted, looking like a header or a data line, and not writable in windows-1251.
constexpr std::array kNames{"", " ", "   ", "    ", "Мой", "tin", "Size 100", "Data", " lead ", "Ночь ★"};

struct SaveTarget {
    const char* answer;  // typed in the save dialog
    const char* file;    // what is written
    bool writable;
};

constexpr std::array kSaveTargets{
    SaveTarget{"first", "first.col", true},
    SaveTarget{"second", "second.col", true},
    SaveTarget{"Третий", "Третий.col", true},
    SaveTarget{"no-such-folder/lost", "no-such-folder/lost.col", false},
};

struct OpenTarget {
    const char* file;
    const char* error;  // shown when the file exists; a missing file always shows "Cannot open file"
    const char* refusal = nullptr;  // shown in the error box before the path; the Open ends as for a scheme
    const char* cause = "";         // the refusal's line after the path
};

constexpr std::array kOpenTargets{
    OpenTarget{"first.col", nullptr},  OpenTarget{"second.col", nullptr}, OpenTarget{"Третий.col", nullptr},
    OpenTarget{"notes.col", nullptr, "Файл не содержит цветовой схемы: ",
               "\nНет строки «Data», за которой идут 60 строк с цветами; первая строка с цветом — строка 1."},
    OpenTarget{"missing.col", nullptr},
    OpenTarget{"broken.col", "'abc' is not a valid integer value."},
};

// `tin` with letters in the line of entry 22: it applies halfway and stops.
std::string BrokenScheme()
{
    SchemeText text = FindBuiltinScheme("tin").text;
    text.at(kBuiltinFirstDataLine + 22) = "abc 096 096 100";
    return JoinLines(text);
}

// The answers of the dialogs, should the step open them; nothing: cancelled.
struct DialogPlan {
    std::optional<TColor> colour;
    std::optional<std::size_t> open;  // in kOpenTargets
    std::optional<std::size_t> save;  // in kSaveTargets
    bool replace = false;
};

struct Step {
    Gesture gesture = Gesture::Click;
    QPoint from;
    QPoint to;             // where a drag ends
    std::string aimedAt;   // the element or widget, if any
    std::size_t name = 0;  // in kNames, typed into the name prompt
    std::size_t key = 0;   // in KeyBindings(), pressed where the keyboard is
    DialogPlan plan;
};

std::ostream& operator<<(std::ostream& out, const Step& step)
{
    static constexpr std::array kGestures{"click", "right click", "move", "drag", "type", "key"};
    out << kGestures[static_cast<std::size_t>(step.gesture)];
    if (step.gesture == Gesture::TypeName)
        return out << " \"" << kNames[step.name] << '"';
    if (step.gesture == Gesture::Key)
        out << ' ' << QKeySequence(KeyBindings()[step.key].key).toString().toStdString() << ';';
    out << " at (" << step.from.x() << ", " << step.from.y() << ")";
    if (!step.aimedAt.empty())
        out << " on " << step.aimedAt;
    if (step.gesture == Gesture::Drag)
        out << " to (" << step.to.x() << ", " << step.to.y() << ")";
    const DialogPlan& plan = step.plan;
    out << "; colour dialog: ";
    if (plan.colour)
        out << "rgb(" << RedOf(*plan.colour) << ", " << GreenOf(*plan.colour) << ", " << BlueOf(*plan.colour) << ")";
    else
        out << "cancel";
    out << ", open: " << (plan.open ? kOpenTargets[*plan.open].file : "cancel");
    out << ", save: " << (plan.save ? kSaveTargets[*plan.save].answer : "cancel");
    return out << ", replace: " << (plan.replace ? "yes" : "no");
}

std::optional<QByteArray> FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

class MonkeyTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        WriteFixture("broken.col", BrokenScheme());
        WriteFixture("notes.col", "255 255 255 100\r\nnot a scheme\r\n");
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));

        // The name prompt is made by the first "Сохранить"; the monkey aims at its edit and buttons from the start.
        for (const char* name : {"FlatButton25", "FlatButton34", "FlatButton39", "FlatButton25"})
            QTest::mouseClick(Find(name), Qt::LeftButton);
        edit_ = Find<FlatEdit>("FlatEdit1");
        fileMenu_ = Find("mfile1");
        submenu_ = Find("mfile2");
        for (const Chooser& chooser : Choosers())
            choosers_.push_back(Find(std::string(chooser.name)));
        banner_ = {Find("pic1"), Find("pic2")};
        for (const std::string& name : AimableWidgetNames())
            aimable_.push_back(Find(name));
        for (const char* name : kWindowControls)
            windowControls_.push_back(Find(name));
        QObject::connect(Find<FlatButton>("FlatButton38"), &FlatButton::clicked, &form_, [this] { ++okClicks_; });
    }

    void Run(unsigned seed)
    {
        random_.seed(seed);
        for (int number = 1; number <= kSteps && !HasFailure(); ++number) {
            const Step step = NextStep();
            SCOPED_TRACE(testing::Message() << kSeedVariable << '=' << seed << ", step " << number << ": " << step);
            Take(step);
            if (number % kStepsBetweenGrabs == 0)
                CheckDrawnSwatches();
        }
    }

private:
    template <typename Widget = QWidget>
    Widget* Find(const std::string& name) const
    {
        auto* widget = form_.findChild<Widget*>(QString::fromStdString(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void WriteFixture(const char* name, const std::string& bytes)
    {
        QFile file(folder_.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    static std::vector<std::string> AimableWidgetNames()
    {
        std::vector<std::string> names{"mxFlatFormTitle1", "FlatButton25", "FlatButton43", "FlatButton26",
                                       "FlatButton32",     "FlatButton34", "FlatEdit1",    "FlatButton38",
                                       "FlatButton39",     "pic1",         "pic2"};
        for (const SchemeItem& item : SchemeItems())
            names.push_back(ElementOf(item.click).toStdString());
        for (const Chooser& chooser : Choosers()) {
            for (const ChooserOption& option : chooser.options)
                names.emplace_back(option.button);
            names.emplace_back(chooser.closeButton);
        }
        return names;
    }

    // Plain modulo of the engine's output: the same seed gives the same steps with any standard library.
    std::size_t Pick(std::size_t count) { return random_() % count; }

    QPoint PointIn(const QRect& rect)
    {
        // (0, 0) would be taken for "the middle of the window" by QTest.
        const QRect inside = rect.intersected(QRect(1, 1, form_.width() - 1, form_.height() - 1));
        return {inside.left() + static_cast<int>(Pick(inside.width())),
                inside.top() + static_cast<int>(Pick(inside.height()))};
    }

    QPoint PointOn(const QWidget* widget, std::string& aimedAt)
    {
        aimedAt = widget->objectName().toStdString();
        return PointIn(QRect(widget->mapTo(&form_, QPoint(0, 0)), widget->size()));
    }

    QPoint AimedPoint(Aim aim, std::string& aimedAt)
    {
        switch (aim) {
        case Aim::Element: {
            const PreviewElement& element = form_.Model().Elements()[Pick(form_.Model().Elements().size())];
            aimedAt = element.name;
            return PointIn(WindowRect(form_.Model(), element));
        }
        case Aim::ShownWidget: {
            std::vector<QWidget*> shown;
            std::ranges::copy_if(aimable_, std::back_inserter(shown), &QWidget::isVisible);
            return PointOn(shown[Pick(shown.size())], aimedAt);
        }
        case Aim::WindowControl: return PointOn(windowControls_[Pick(windowControls_.size())], aimedAt);
        case Aim::Anywhere: return PointIn(form_.rect());
        }
        return {};
    }

    template <typename Table>
    std::optional<std::size_t> RowOrCancel(const Table& table)
    {
        const std::size_t row = Pick(table.size() + 1);
        return row < table.size() ? std::optional(row) : std::nullopt;
    }

    Step NextStep()
    {
        int draw = static_cast<int>(Pick(kHabitWeights));
        auto habit = kHabits.begin();
        while (draw >= habit->weight)
            draw -= (habit++)->weight;

        Step step;
        step.gesture = habit->gesture;
        step.from = AimedPoint(habit->aim, step.aimedAt);
        step.to = PointIn(form_.rect());
        step.name = Pick(kNames.size());
        step.key = Pick(KeyBindings().size());
        if (Pick(4) != 0)
            step.plan.colour = static_cast<TColor>(Pick(0x1000000));  // red, green and blue, the top byte 0
        step.plan.open = RowOrCancel(kOpenTargets);
        step.plan.save = RowOrCancel(kSaveTargets);
        step.plan.replace = Pick(2) == 0;
        return step;
    }

    // Every dialog the step might open gets one answer; a second dialog of a kind fails the step.
    void LoadDialogs(const DialogPlan& plan)
    {
        dialogs_.colourAnswers = {plan.colour};
        dialogs_.openAnswers = {plan.open ? std::optional(Path(kOpenTargets[*plan.open].file)) : std::nullopt};
        // "Нет" to the replace question brings the save dialog back, cancelled there.
        dialogs_.saveAnswers = {plan.save ? std::optional(Path(kSaveTargets[*plan.save].answer)) : std::nullopt, std::nullopt};
        dialogs_.confirmAnswers = {plan.replace ? Dialogs::Answer::Yes : Dialogs::Answer::No};
        // Closing with unsaved colours lets them go, so that the window closes as it did before it asked.
        dialogs_.yesNoCancelAnswers = {Dialogs::Answer::No};
        dialogs_.colourDialogOpenedOn.clear();
        dialogs_.errors.clear();
        dialogs_.messages.clear();
    }

    void Perform(const Step& step)
    {
        QWindow* window = form_.windowHandle();
        switch (step.gesture) {
        case Gesture::Click: return QTest::mouseClick(window, Qt::LeftButton, {}, step.from);
        case Gesture::RightClick: return QTest::mouseClick(window, Qt::RightButton, {}, step.from);
        case Gesture::Move: return QTest::mouseMove(window, step.from);
        case Gesture::Drag:
            QTest::mousePress(window, Qt::LeftButton, {}, step.from);
            QTest::mouseMove(window, step.to);
            return QTest::mouseRelease(window, Qt::LeftButton, {}, step.to);
        case Gesture::TypeName: return TypeName(QString::fromUtf8(kNames[step.name]));
        case Gesture::Key: return PressKey(KeyBindings()[step.key].key);
        }
    }

    void PressKey(QKeyCombination key)
    {
        QWidget* keyboard = QApplication::focusWidget();
        QTest::keyClick(keyboard ? keyboard : &form_, key.key(), key.keyboardModifiers());
    }

    // Typed key by key over whatever the prompt holds, while the prompt can be seen.
    void TypeName(const QString& name)
    {
        if (!edit_->isVisible())
            return;
        QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit_, Qt::Key_Backspace);
        for (const QChar character : name)
            QTest::sendKeyEvent(QTest::Click, edit_, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    void Take(const Step& step)
    {
        const bool keyboard = step.gesture == Gesture::TypeName || step.gesture == Gesture::Key;
        const QWidget* pressed = keyboard ? nullptr : form_.childAt(step.from);
        // A key that clicks an element (Ctrl+Q clicks "X") counts as a click on it.
        const ClickOf* keyClick =
            step.gesture == Gesture::Key ? std::get_if<ClickOf>(&KeyBindings()[step.key].action) : nullptr;
        const std::string receiver = pressed ? pressed->objectName().toStdString()
            : keyClick                       ? ElementOf(keyClick->handler).toStdString()
                                             : std::string();
        const std::optional<QByteArray> saveTargetBefore =
            step.plan.save ? FileBytes(Path(kSaveTargets[*step.plan.save].file)) : std::nullopt;
        const int closedBefore = static_cast<int>(closed_.count());
        const int okClicksBefore = okClicks_;
        const bool fileMenuBefore = fileMenu_->isVisible();

        LoadDialogs(step.plan);
        try {
            Perform(step);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "an exception escaped the window: " << error.what();
        } catch (...) {
            ADD_FAILURE() << "an exception escaped the window";
        }

        KeepWindowAlive(receiver, closed_.count() > closedBefore);
        CheckColourDialog(step.plan);
        CheckFiles(step.plan, saveTargetBefore, fileMenuBefore);
        if (!dialogs_.messages.empty()) {
            EXPECT_TRUE(okClicks_ > okClicksBefore || dialogs_.openAnswers.empty())
                << "a message outside \"OK\" and Open: " << dialogs_.messages.front().toStdString();
        }
        CheckModel();
        CheckPanels();
    }

    // "X" and "Выход" close the window, "_" minimises it; nothing else may. The window comes back
    // for the next step.
    void KeepWindowAlive(const std::string& receiver, bool closed)
    {
        EXPECT_EQ(closed, !form_.isVisible()) << "the window hides exactly when it tells that it closed";
        if (!form_.isVisible()) {
            EXPECT_THAT(receiver, testing::AnyOf("FlatButton23", "FlatButton33")) << "the window closed";
            form_.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        }
        if (form_.isMinimized()) {
            EXPECT_EQ(receiver, "FlatButton24") << "the window was minimised";
            form_.showNormal();
        }
    }

    void CheckColourDialog(const DialogPlan& plan)
    {
        if (!dialogs_.colourAnswers.empty())
            return;
        EXPECT_EQ(dialogs_.colourDialogOpenedOn.back(), lastConfirmed_)
            << "the dialog opens on the last confirmed colour";
        if (plan.colour)
            lastConfirmed_ = *plan.colour;
    }

    // Errors only where a file cannot be opened, read or created; saved files hold the captured
    // scheme, and opening one gives back the colours it was saved from. An Open that ends without
    // an error closes the file menu; one that fails leaves it as it was (Ctrl+O opens with it closed).
    void CheckFiles(const DialogPlan& plan, const std::optional<QByteArray>& saveTargetBefore, bool fileMenuBefore)
    {
        std::vector<QString> expectedErrors;
        if (plan.open && dialogs_.openAnswers.empty()) {
            const OpenTarget& target = kOpenTargets[*plan.open];
            const QString path = Path(target.file);
            const bool refused = target.refusal && QFileInfo::exists(path);
            if (!QFileInfo::exists(path)) {
                expectedErrors.push_back(QStringLiteral("Cannot open file ") + path + QStringLiteral(".\nТакого файла нет."));
            } else if (target.error) {
                expectedErrors.push_back(QString::fromUtf8(target.error));
            } else if (refused) {
                expectedErrors.push_back(QString::fromUtf8(target.refusal) + path
                                         + (*target.cause ? QString::fromUtf8(target.cause) : QStringLiteral(".")));
            } else if (const auto saved = savedColours_.find(path); saved != savedColours_.end()) {
                EXPECT_EQ(GroupColours(), saved->second) << "opened " << target.file;
            }
            EXPECT_EQ(fileMenu_->isVisible(), fileMenuBefore && !expectedErrors.empty() && !refused) << "the file menu after Open";
        }
        if (plan.save && dialogs_.saveAnswers.size() < 2) {
            const SaveTarget& target = kSaveTargets[*plan.save];
            const QString path = Path(target.file);
            if (!target.writable) {
                expectedErrors.push_back(QStringLiteral("Cannot create file ") + path + QStringLiteral(".\nТакой папки нет."));
            } else if (dialogs_.confirmAnswers.empty() && !plan.replace) {
                EXPECT_EQ(FileBytes(path), saveTargetBefore) << "a file kept after \"no\"";
            } else {
                EXPECT_EQ(FileBytes(path), QByteArray::fromStdString(JoinLines(form_.Files().SavedText())));
                savedColours_[path] = GroupColours();
            }
        }
        EXPECT_EQ(dialogs_.errors, expectedErrors);
    }

    std::vector<TColor> GroupColours() const
    {
        std::vector<TColor> colours;
        for (const CapturedEntry& entry : CapturedEntries())
            colours.push_back(form_.Model().GetRoleColour(entry.source.element, entry.source.role));
        return colours;
    }

    // Colours change group by group only, and every one of them is a plain RGB value.
    void CheckModel() const
    {
        std::vector<std::string_view> mixed;
        for (const CapturedEntry& entry : CapturedEntries()) {
            const TColor colour = form_.Model().GetRoleColour(entry.source.element, entry.source.role);
            const bool uniform = std::ranges::all_of(GroupMembers(entry.group), [&](const ElementRole& member) {
                return form_.Model().GetRoleColour(member.element, member.role) == colour;
            });
            if (!uniform || colour > 0xFFFFFF)
                mixed.push_back(GroupName(entry.group));
        }
        EXPECT_THAT(mixed, IsEmpty()) << "groups whose members differ or hold more than RGB";
    }

    void CheckPanels() const
    {
        EXPECT_LE(std::ranges::count_if(choosers_, &QWidget::isVisible), 1) << "choosers shown";
        EXPECT_TRUE(!submenu_->isVisible() || fileMenu_->isVisible()) << "the submenu is open without the file menu";
        EXPECT_NE(banner_[0]->isVisible(), banner_[1]->isVisible()) << "exactly one banner is shown";
    }

    // The swatches lie where no menu, prompt or chooser reaches: they always show their model colour.
    void CheckDrawnSwatches()
    {
        const QImage window = form_.grab().toImage();
        for (const PreviewElement& element : form_.Model().Elements()) {
            if (element.kind == ElementKind::Swatch) {
                EXPECT_EQ(window.pixelColor(WindowRect(form_.Model(), element).center()),
                          FromTColor(element.Colour(ColourRole::Color)))
                    << element.name;
            }
        }
    }

    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    static constexpr int kHabitWeights = [] {
        int sum = 0;
        for (const Habit& habit : kHabits)
            sum += habit.weight;
        return sum;
    }();

    QTemporaryDir folder_;
    ScriptedDialogs dialogs_;
    TForm1 form_{dialogs_};
    QSignalSpy closed_{&form_, &TForm1::closed};
    std::mt19937 random_;
    FlatEdit* edit_ = nullptr;
    QWidget* fileMenu_ = nullptr;
    QWidget* submenu_ = nullptr;
    std::vector<QWidget*> choosers_;
    std::array<QWidget*, 2> banner_{};
    std::vector<QWidget*> aimable_;
    std::vector<QWidget*> windowControls_;
    TColor lastConfirmed_ = 0;  // the colour dialog's own start
    int okClicks_ = 0;
    std::map<QString, std::vector<TColor>> savedColours_;
};

class FixedSeedMonkeyTest : public MonkeyTest, public testing::WithParamInterface<unsigned> {};

TEST_P(FixedSeedMonkeyTest, KeepsEveryRuleThroughRandomClicksAndDialogs)
{
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FixedSeedMonkeyTest, testing::ValuesIn(kFixedSeeds));

TEST_F(MonkeyTest, SeedFromTheEnvironment)
{
    const QByteArray seed = qgetenv(kSeedVariable);
    if (seed.isEmpty())
        GTEST_SKIP() << "set " << kSeedVariable << " to run another seed";
    bool number = false;
    const unsigned value = seed.toUInt(&number);
    ASSERT_TRUE(number) << kSeedVariable << " is not a number: " << seed.toStdString();
    Run(value);
}

} // namespace
