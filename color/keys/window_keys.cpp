/*
 * Turns each key-table entry outside the name prompt into a QShortcut owned by `window`.
 * Program-scope keys fire application-wide; the others keep Qt's default window context, so they
 * fire only while this window is active.
 */
#include "window_keys.h"

#include "key_click_targets.h"

#include <QShortcut>
#include <QWidget>

void BindWindowKeys(QWidget& window, const KeyClickTargets& targets, std::function<void(KeyCommand)> run)
{
    targets.RequireAll(KeyScope::Window);
    targets.RequireAll(KeyScope::Program);
    for (const KeyBinding& binding : KeyBindings()) {
        if (binding.scope == KeyScope::NamePrompt)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(binding.key), &window);
        if (binding.scope == KeyScope::Program)
            shortcut->setContext(Qt::ApplicationShortcut);
        // `targets` is captured by reference, so it must outlive every shortcut made here; `run`
        // and the action are copied into each shortcut's handler.
        QObject::connect(shortcut, &QShortcut::activated, &window, [&targets, run, action = binding.action] {
            if (const auto* click = std::get_if<ClickOf>(&action))
                targets.Click(*click);
            else
                run(std::get<KeyCommand>(action));
        });
    }
}
