#pragma once

#include "key_bindings.h"

#include <map>
#include <string>
#include <string_view>

class FlatButton;

// The buttons that keys click, each under its click handler, filled where the buttons are made.
// A key whose button was never added is a wiring fault: the window that asks for all of them at
// its start stops there, in every build.
class KeyClickTargets {
public:
    void Add(std::string_view handler, FlatButton& button);
    void Add(const KeyClickTargets& others);

    // Throws std::logic_error for a key of `scope` that clicks a button not added.
    void RequireAll(KeyScope scope) const;

    // Throws std::logic_error for a button not added.
    void Click(const ClickOf& click) const;

private:
    FlatButton& Button(std::string_view handler) const;

    std::map<std::string, FlatButton*, std::less<>> buttons_;
};
