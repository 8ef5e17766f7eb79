// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/accessible_roles.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "qt/click_label.h"
#include "qt/form_window.h"
#include "qt/rule_line.h"

namespace horlo {
namespace {

// The main window: a frame, whose children are its controls less the
// decorative ones.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden() && !qobject_cast<RuleLine*>(child))
                children.append(child);
        }
        return children;
    }
};

// The window's labels: their text, or their picture, as Qt gives them;
// "Help!" a link whose press action does what a click does. The click is
// queued, so the help box does not open inside the screen reader's call.
// The role is asked anew each time, as Qt may have met the label before it
// became a link.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        if (Label()->IsLink())
            return QAccessible::Link;
        return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = Label()->IsLink();
        return s;
    }

    QStringList actionNames() const override
    {
        return Label()->IsLink() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (Label()->IsLink() && action == pressAction())
            QMetaObject::invokeMethod(Label(), &ClickLabel::activated, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* RolesFactory(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<QtFormWindow*>(object))
        return new FrameAccessible(form);
    if (auto* label = qobject_cast<ClickLabel*>(object))
        return new LabelAccessible(label);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&RolesFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace horlo
