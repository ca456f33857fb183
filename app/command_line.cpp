#include "command_line.h"

#include <algorithm>
#include <array>

namespace {

// The options every Qt program takes, as Qt documents them; Qt reads and removes them itself.
// A session manager restarts the program with -session, so refusing them would lose it.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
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
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    valueAttached = name.size() < argument.size();
    const auto* option = std::ranges::find(kQtOptions, name, &QtOption::name);
    if (option == kQtOptions.end() || (valueAttached && !option->takesValue))
        return nullptr;
    return option;
}

CommandLine Refused(std::string complaint)
{
    return {CommandLine::Action::Refuse, std::nullopt, std::move(complaint)};
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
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
            if (result.action == CommandLine::Action::Run)
                result.action = CommandLine::Action::ShowHelp;
        } else if (argument == "--version") {
            if (result.action == CommandLine::Action::Run)
                result.action = CommandLine::Action::ShowVersion;
        } else {
            bool valueAttached = false;
            const QtOption* option = FindQtOption(argument, valueAttached);
            if (!option)
                return Refused("неизвестный параметр «" + std::string(argument) + "»");
            result.windowSystemNamed |= option->name == "platform" || option->name == "display";
            if (option->takesValue && !valueAttached && ++i == arguments.size())
                return Refused("параметру «" + std::string(argument) + "» нужно значение");
        }
    }
    if (result.action != CommandLine::Action::Run)
        result.file.reset();
    return result;
}

std::string HelpText()
{
    return "Использование: col-editor [ФАЙЛ]\n"
           "Редактор цветовых схем (файлов .col) телефонов M55 и S55.\n"
           "Названный ФАЙЛ открывается сразу после запуска, как через «Открыть».\n"
           "\n"
           "  -h, --help     показать эту справку и выйти\n"
           "      --version  показать версию программы и выйти\n"
           "      --         дальше только имя файла, даже если оно начинается с «-»\n";
}

std::string VersionText()
{
    return "col-editor " COL_EDITOR_VERSION "\n";
}
