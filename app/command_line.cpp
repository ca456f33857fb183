/*
 * Turns the program's arguments into a CommandLine. One pass over the words sorts each into a file
 * name, --help or --version, a --render option or one of Qt's own options, and a word that fits
 * none stops the pass with a refusal built by Refused. FindQtOption and FindRenderOption match
 * option names, and TakeRenderOption with RenderScale checks the values of --render, --output and
 * --scale. After the pass the render options are checked together and the action is settled, and
 * HelpText, RefusalText and VersionText give the texts printed for the other actions.
 */
#include "command_line.h"

#include "picture_format.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The options every Qt program takes, as Qt documents them; Qt reads and removes them itself.
// A session manager restarts the program with -session, so refusing them would lose it.
struct QtOption {
    std::string_view name;
    // Whether the option consumes a value, either the next word or the text after '='; an option
    // with false here given with '=' is refused.
    bool takesValue;
};
// Names are kept without dashes; FindQtOption strips one or two before matching.
constexpr std::array kQtOptions{
    QtOption{"platform", true},   QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},     QtOption{"qwindowgeometry", true},    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true}, QtOption{"session", true},          QtOption{"display", true},
    QtOption{"geometry", true},   QtOption{"style", true},              QtOption{"stylesheet", true},
    QtOption{"reverse", false},   QtOption{"widgetcount", false},
};

// Qt takes its options with one dash or two, and -style and -stylesheet also as name=value.
const QtOption* FindQtOption(std::string_view argument, bool& valueAttached)
{
    // The caller passes only words that start with '-' and are longer than one character, so there
    // is always a dash to drop: "--platform" and "-platform" both become "platform".
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    // '=' is present exactly when the name is shorter than the rest: "-style=Fusion" gives "style"
    // and true, while for "-style" find returns npos, substr keeps all and the result is false.
    valueAttached = name.size() < argument.size();
    const auto* option = std::ranges::find(kQtOptions, name, &QtOption::name);
    // An attached value on an option that takes none, such as "-reverse=yes", is refused.
    if (option == kQtOptions.end() || (valueAttached && !option->takesValue))
        return nullptr;
    return option;
}

CommandLine Refused(std::string complaint)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.complaint = std::move(complaint);
    return refused;
}

// The options of --render, each with a value, as "--render FILE" or "--render=FILE".
enum class RenderOption { Render, Output, Scale };
struct RenderOptionName {
    std::string_view name;
    RenderOption option;
};
constexpr std::array kRenderOptions{
    RenderOptionName{"--render", RenderOption::Render},
    RenderOptionName{"--output", RenderOption::Output},
    RenderOptionName{"--scale", RenderOption::Scale},
};

const RenderOptionName* FindRenderOption(std::string_view argument)
{
    // The match is on the whole text before '=', so "--renderx" or "-render" are not render
    // options and fall through to the Qt lookup.
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto* option = std::ranges::find(kRenderOptions, name, &RenderOptionName::name);
    return option == kRenderOptions.end() ? nullptr : option;
}

std::optional<int> RenderScale(std::string_view text)
{
    int scale = 0;
    // from_chars takes no leading space or plus sign and reports overflow as an error, and the end
    // check rejects trailing text: " 2", "2x" and "99999999999" all fail, while "-1" and "0" parse
    // but fall outside 1 to kLargestRenderScale.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > kLargestRenderScale)
        return std::nullopt;
    return scale;
}

// Takes the value of a --render option into `result`; the complaint when it cannot be taken.
std::string TakeRenderOption(CommandLine& result, RenderOption option, std::string_view value)
{
    switch (option) {
    case RenderOption::Render:
        if (value.empty())
            return "пустое имя файла";
        // A file already named, by a plain word or an earlier --render, is refused rather than
        // replaced.
        if (result.file)
            return "можно открыть только один файл";
        result.file = std::string(value);
        return {};
    case RenderOption::Output:
        if (value.empty())
            return "пустое имя файла картинки";
        // A later --output replaces an earlier one; its suffix is checked only after the whole
        // pass.
        result.output = std::string(value);
        return {};
    case RenderOption::Scale:
        if (const std::optional<int> scale = RenderScale(value)) {
            // Likewise the last --scale given is the one kept.
            result.scale = *scale;
            return {};
        }
        return "масштаб --scale — целое число от 1 до " + std::to_string(kLargestRenderScale);
    }
    return {};
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine result;
    // Set by "--": every later word is a file name, even "-x" or "--help".
    bool optionsEnded = false;
    bool renderAsked = false;
    bool renderOptionsGiven = false;  // --output or --scale
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" is too short to be an option and is taken as a file name.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (argument.empty())
                return Refused("пустое имя файла");
            if (result.file)
                return Refused("можно открыть только один файл");
            result.file = std::string(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only the first of --help and --version counts; a later one leaves the action as it
            // is. A refusal later on still wins, since it returns at once.
            if (result.action == CommandLine::Action::Run)
                result.action = CommandLine::Action::ShowHelp;
        } else if (argument == "--version") {
            if (result.action == CommandLine::Action::Run)
                result.action = CommandLine::Action::ShowVersion;
        } else if (const RenderOptionName* renderOption = FindRenderOption(argument)) {
            // FindRenderOption matched the whole name, so a longer word carries '=' right after
            // it, and the value starts one past that.
            const bool valueAttached = argument.size() > renderOption->name.size();
            // Without '=', the next word is the value whatever it looks like, so "--render
            // --odd.col" opens "--odd.col".
            if (!valueAttached && ++i == arguments.size())
                return Refused("параметру «" + std::string(argument) + "» нужно значение");
            const std::string_view value = valueAttached ? argument.substr(renderOption->name.size() + 1) : arguments[i];
            if (std::string complaint = TakeRenderOption(result, renderOption->option, value); !complaint.empty())
                return Refused(std::move(complaint));
            if (renderOption->option == RenderOption::Render)
                renderAsked = true;
            else
                renderOptionsGiven = true;
        } else {
            bool valueAttached = false;
            const QtOption* option = FindQtOption(argument, valueAttached);
            if (!option)
                return Refused("неизвестный параметр «" + std::string(argument) + "»");
            // Either of these options names the window system; both are recorded the same way.
            result.windowSystemNamed |= option->name == "platform" || option->name == "display";
            // Qt gets the name with one dash and the value as a word of its own, whichever
            // spelling was given: "--display=:1" becomes "-display" and ":1".
            result.qtArguments.push_back("-" + std::string(option->name));
            if (!option->takesValue)
                continue;
            // Complaints quote the name as written, dashes included.
            const std::string_view name = argument.substr(0, argument.find('='));
            if (!valueAttached && ++i == arguments.size())
                return Refused("параметру «" + std::string(name) + "» нужно значение");
            const std::string_view value = valueAttached ? argument.substr(name.size() + 1) : arguments[i];
            // An empty value is refused whether it was attached, as in "-platform=", or given
            // apart.
            if (value.empty())
                return Refused("параметру «" + std::string(name) + "» нужно значение");
            result.qtArguments.emplace_back(value);
        }
    }
    // Checked even when help or version was asked, so "--output a.png --help" is refused.
    if (renderOptionsGiven && !renderAsked)
        return Refused("--output и --scale — только вместе с --render");
    // When help or version was asked, --render is not checked further and that action stays.
    if (renderAsked && result.action == CommandLine::Action::Run) {
        if (result.output.empty())
            return Refused("для --render нужен --output КАРТИНКА.png");
        // PictureFormatOf must name a format for the output's suffix; "a.gif" is refused here.
        if (!PictureFormatOf(result.output))
            return Refused(UnknownPictureFormatText(result.output));
        result.action = CommandLine::Action::Render;
    }
    // Every refusal has already returned, so the action is Run, Render, ShowHelp or ShowVersion
    // here, and the file is dropped for the last two.
    if (result.action != CommandLine::Action::Run && result.action != CommandLine::Action::Render)
        result.file.reset();
    return result;
}

std::string HelpText()
{
    // The range of --scale is written out in this text, not taken from kLargestRenderScale. The
    // bug address, home page and version come from macros joined to the literals at compile time.
    return "Использование: col-editor [ФАЙЛ]\n"
           "   или: col-editor --render ФАЙЛ.col --output КАРТИНКА.png [--scale N]\n"
           "Редактор цветовых схем (файлов .col) телефонов M55 и S55.\n"
           "Названный ФАЙЛ открывается сразу после запуска, как через «Открыть».\n"
           "\n"
           "  -h, --help     показать эту справку и выйти\n"
           "      --version  показать версию программы и выйти\n"
           "      --render ФАЙЛ.col  открыть ФАЙЛ, как через «Открыть», записать картинку окна\n"
           "                 с его цветами и выйти; экран для этого не нужен\n"
           "      --output КАРТИНКА.png  куда записать картинку; формат по расширению:\n"
           "                 " + std::string(kPictureSuffixesText) + "\n"
           "      --scale N  плотность картинки, от 1 до 8: 2 — вдвое больше точек, как на\n"
           "                 экране высокой плотности\n"
           "      --         дальше только имя файла, даже если оно начинается с «-»\n"
           "\n"
           "Картинки всех схем папки, каждая рядом со своим файлом:\n"
           "  for f in папка/*.col; do col-editor --render \"$f\" --output \"${f%.col}.png\"; done\n"
           "Дата и время на картинке — текущие, а если задана переменная SOURCE_DATE_EPOCH,\n"
           "то этот момент по UTC: картинка одного файла тогда всякий раз та же до байта.\n"
           "\n"
           "Об ошибках сообщайте по адресу <" COL_EDITOR_BUG_ADDRESS ">.\n"
           "Домашняя страница col-editor: <" COL_EDITOR_HOME_PAGE ">\n";
}

std::string RefusalText(const std::string& complaint)
{
    return "col-editor: " + complaint + "\nПо команде «col-editor --help» можно получить дополнительную информацию.\n";
}

std::string VersionText()
{
    return "col-editor " COL_EDITOR_VERSION "\n";
}
