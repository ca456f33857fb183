/*
 * Keeps a map from handler name to button, filled by Add; RequireAll and Click both look names up
 * through Button, which throws std::logic_error for a name never added.
 */
#include "key_click_targets.h"

#include "flat_button.h"

#include <stdexcept>
#include <variant>

void KeyClickTargets::Add(std::string_view handler, FlatButton& button)
{
    // A later Add under the same handler replaces the earlier button; only a pointer is kept, so
    // the button must outlive this map.
    buttons_.insert_or_assign(std::string(handler), &button);
}

void KeyClickTargets::Add(const KeyClickTargets& others)
{
    for (const auto& [handler, button] : others.buttons_)
        buttons_.insert_or_assign(handler, button);
}

void KeyClickTargets::RequireAll(KeyScope scope) const
{
    for (const KeyBinding& binding : KeyBindings()) {
        // Only click actions of the asked scope are checked, and Button's throw is the whole
        // check.
        if (const auto* click = std::get_if<ClickOf>(&binding.action); click && binding.scope == scope)
            Button(click->handler);
    }
}

void KeyClickTargets::Click(const ClickOf& click) const
{
    Button(click.handler).click();
}

FlatButton& KeyClickTargets::Button(std::string_view handler) const
{
    const auto found = buttons_.find(handler);
    if (found == buttons_.end())
        throw std::logic_error("no button was wired for the key of " + std::string(handler));
    return *found->second;
}
