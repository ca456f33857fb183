/*
 * Gives screen readers a tree for a preview that is drawn rather than built from widgets. The
 * factory answers any widget that is a ReadablePreview with a PreviewViewAccessible, whose
 * constructor builds one GroupAccessible per keyboard group and one ElementAccessible per element
 * in it, and registers each with the toolkit. The preview's model supplies names, descriptions and
 * rectangles on every call, and the preview supplies focus and what a press does. Focus changes
 * reach a reader through AnnouncePreviewFocus, which finds the element's interface in the
 * registered tree and sends the event after the view's own focus event.
 */
#include "preview_accessible.h"

#include "element_speech.h"
#include "keyboard_order.h"
#include "readable_preview.h"
#include "window_rect.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// A part of the preview that is drawn, not a widget: it lives as long as the view's interface.
class DrawnAccessible : public QAccessibleInterface {
public:
    // `parent` is the group or view interface that made this one; the widget is held by QPointer,
    // so isValid turns false once the preview's widget is destroyed.
    DrawnAccessible(ReadablePreview& preview, const PreviewElement& element, QAccessibleInterface* parent)
        : widget_(&preview.Widget())
        , preview_(preview)
        , element_(element)
        , parent_(parent)
    {
    }

    const PreviewElement& Element() const { return element_; }

    bool isValid() const override { return !widget_.isNull(); }
    // No QObject stands behind a drawn part; the toolkit knows it only by the id it got when
    // registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return parent_; }
    void setText(QAccessible::Text, const QString&) override {}

    // What is seen of it: an element is clipped by its screen.
    QRect rect() const override
    {
        const PreviewModel& model = preview_.Model();
        // An element with no parent is its own container, so its rect is its whole window rect;
        // otherwise it is intersected with its container's. Example: an element spanning x 0 to
        // 100 inside a screen spanning 50 to 150 is seen from 50 to 100.
        const PreviewElement* container = element_.parent.empty() ? &element_ : model.Find(element_.parent);
        const QRect rect = WindowRect(model, element_) & WindowRect(model, *container);
        // WindowRect is in the widget's coordinates; readers expect screen coordinates, so only
        // the top-left is mapped and the size is kept.
        return {widget_->mapToGlobal(rect.topLeft()), rect.size()};
    }

protected:
    QPointer<QWidget> widget_;  // the preview's: gone with it
    ReadablePreview& preview_;
    const PreviewElement& element_;
    QAccessibleInterface* parent_;
};

// A leaf the reader sees as a button, with the press and focus actions reached through
// interface_cast.
class ElementAccessible : public DrawnAccessible, public QAccessibleActionInterface {
public:
    using DrawnAccessible::DrawnAccessible;

    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text text) const override
    {
        switch (text) {
        case QAccessible::Name:
            return FromUtf8(SpokenName(preview_.Model(), element_));
        case QAccessible::Description:
            return FromUtf8(SpokenDescription(preview_.Model(), element_));
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Both conditions are needed: an element the preview still remembers is not reported
        // focused while the keyboard is elsewhere. The element is compared by address, so it must
        // be the model's own object.
        state.focused = widget_->hasFocus() && preview_.FocusedElement() == &element_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The toolkit asks for each extra interface by type; only the action interface exists
        // here.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The press waits for the event loop: a screen reader's call must not wait in the colour dialog.
    void doAction(const QString& action) override
    {
        if (action == setFocusAction()) {
            // Focusing happens at once; only the press is deferred.
            preview_.FocusElement(element_);
        } else if (action == pressAction()) {
            // The widget is the call's context, so a queued call whose widget is destroyed first
            // is dropped; the QPointer check guards the preview and element pointers as well.
            QMetaObject::invokeMethod(widget_.data(), [widget = widget_, preview = &preview_, element = &element_] {
                if (widget)
                    preview->PressElement(*element);
            }, Qt::QueuedConnection);
        }
    }
};

// A screen or the `other` container, named by its caller; its children are given after
// construction because each child needs this group as its parent.
class GroupAccessible : public DrawnAccessible {
public:
    GroupAccessible(ReadablePreview& preview, const PreviewElement& container, QAccessibleInterface* parent, QString name)
        : DrawnAccessible(preview, container, parent)
        , name_(std::move(name))
    {
    }

    void SetChildren(std::vector<ElementAccessible*> children) { children_ = std::move(children); }
    const std::vector<ElementAccessible*>& Children() const { return children_; }

    QAccessibleInterface* child(int index) const override
    {
        // An index outside the children gives nullptr instead of reading past the vector.
        return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
    }
    int childCount() const override { return static_cast<int>(children_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto found = std::ranges::find(children_, child);
        return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The last drawn lies on top; the screen itself, first of its group, underneath all.
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            // The point is in screen coordinates, the same as rect() returns.
            if ((*child)->rect().contains(x, y))
                return *child;
        }
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? name_ : QString();
    }
    QAccessible::State state() const override { return {}; }

private:
    QString name_;
    std::vector<ElementAccessible*> children_;
};

// The interface of the preview widget itself, with the groups as its children, in keyboard order.
class PreviewViewAccessible : public QAccessibleWidget {
public:
    explicit PreviewViewAccessible(ReadablePreview& preview)
        : QAccessibleWidget(&preview.Widget(), QAccessible::Client)
        , preview_(preview)
    {
        const std::vector<KeyboardGroup> groups = KeyboardGroups(preview.Model());
        // Screens are counted first so that each screen's name can give its place among all of
        // them.
        const auto screenCount = static_cast<int>(std::ranges::count_if(groups, [](const KeyboardGroup& group) {
            return group.container->kind == ElementKind::Screen;
        }));
        int screenNumber = 0;
        for (const KeyboardGroup& group : groups) {
            // Only screens advance the number; a non-screen group is named with the number of the
            // last screen before it, or 0. Example: screen, other, screen gives 1, 1 and 2, with a
            // count of 2.
            if (group.container->kind == ElementKind::Screen)
                ++screenNumber;
            const QString name = FromUtf8(SpokenGroupName(*group.container, screenNumber, screenCount));
            auto* groupInterface = new GroupAccessible(preview, *group.container, this, name);
            // Registration hands the interface to the toolkit and gives the id the destructor
            // frees it by.
            Register(groupInterface);
            std::vector<ElementAccessible*> children;
            for (const PreviewElement* element : group.elements) {
                // Each element's parent is its group, not the view.
                children.push_back(new ElementAccessible(preview, *element, groupInterface));
                Register(children.back());
            }
            groupInterface->SetChildren(std::move(children));
            groups_.push_back(groupInterface);
        }
    }

    ~PreviewViewAccessible() override
    {
        // Frees every group and element interface the constructor registered, by the ids it kept.
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // A linear search over all groups by element address; nullptr for an element that was in no
    // group when this interface was built.
    ElementAccessible* Find(const PreviewElement& element) const
    {
        for (const GroupAccessible* group : groups_) {
            for (ElementAccessible* child : group->Children()) {
                if (&child->Element() == &element)
                    return child;
            }
        }
        return nullptr;
    }

    int childCount() const override { return static_cast<int>(groups_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? groups_[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto found = std::ranges::find(groups_, child);
        return found == groups_.end() ? -1 : static_cast<int>(found - groups_.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Groups are tried in their order and the first whose rect holds the point wins.
        for (GroupAccessible* group : groups_) {
            if (group->rect().contains(x, y))
                return group;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const PreviewElement* focused = preview_.FocusedElement();
        // No focus child while the widget lacks the keyboard or no element has been chosen yet.
        return widget()->hasFocus() && focused ? Find(*focused) : nullptr;
    }

private:
    void Register(QAccessibleInterface* interface) { ids_.push_back(QAccessible::registerAccessibleInterface(interface)); }

    ReadablePreview& preview_;
    std::vector<GroupAccessible*> groups_;
    std::vector<QAccessible::Id> ids_;
};

// Asked for each class of the object in turn, the most derived first: the preview is answered at its own.
QAccessibleInterface* PreviewAccessibleFactory(const QString&, QObject* object)
{
    // ReadablePreview is not a QObject, so the key is ignored and the object is tested by cast:
    // any widget class implementing it gets this interface.
    auto* preview = dynamic_cast<ReadablePreview*>(object);
    return preview ? new PreviewViewAccessible(*preview) : nullptr;
}

ElementAccessible* AccessibleOf(ReadablePreview& preview, const PreviewElement& element)
{
    // The cast gives nullptr when the widget's interface came from another factory, so then
    // nothing is announced.
    auto* interface = dynamic_cast<PreviewViewAccessible*>(QAccessible::queryAccessibleInterface(&preview.Widget()));
    return interface ? interface->Find(element) : nullptr;
}

// Only with a reader listening: otherwise the toolkit drops the event, and the interfaces need not exist.
void Announce(ReadablePreview& preview, const PreviewElement& element, QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    if (ElementAccessible* interface = AccessibleOf(preview, element)) {
        QAccessibleEvent event(interface, type);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

void InstallPreviewAccessibility()
{
    // A function-local static runs its initializer once per process, so many previews install the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(&PreviewAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// After the view's own focus event, which the toolkit sends once the view has taken the focus:
// the element is the last a reader hears of.
void AnnouncePreviewFocus(ReadablePreview& preview, const PreviewElement& element)
{
    if (!QAccessible::isActive())
        return;
    // Checked again when the queued call runs: a widget destroyed, or a focus that moved on to
    // another element or widget meanwhile, is not announced.
    QMetaObject::invokeMethod(&preview.Widget(), [widget = QPointer<QWidget>(&preview.Widget()), preview = &preview, element = &element] {
        if (widget && widget->hasFocus() && preview->FocusedElement() == element)
            Announce(*preview, *element, QAccessible::Focus);
    }, Qt::QueuedConnection);
}
