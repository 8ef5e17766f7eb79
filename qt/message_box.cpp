// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <utility>

#include "behaviour/box_width.h"
#include "behaviour/form_definition.h"

namespace horlo {
namespace {

// Qt's box wraps any line longer than half the screen, a third of a small
// screen's at 168 dots per inch, and leaves its title to a guess; this one
// is as wide as behaviour/box_width.h says, set once Qt has sized it.
class FittedBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Fit();
    }
    // Qt sizes the box again at each new layout of it.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            Fit();
        return handled;
    }

private:
    void Fit()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* where = screen();
        if (!label || !where || !layout())
            return;
        label->setWordWrap(false);
        layout()->activate();
        const int content = layout()->totalMinimumSize().width();
        // Window managers draw titles in a bold face of about the desktop's size.
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        // Qt's coordinates are those of 96 dots per inch, scaled to the screen.
        const BoxWidth fit = FitBox(content, QFontMetrics(titleFont).horizontalAdvance(windowTitle()),
                                    frame.left() + frame.right(), where->availableGeometry().width(), kDesignDpi);
        label->setWordWrap(fit.wrapLines);
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(fit.width)
                                                         : layout()->totalMinimumSize().height();
        const QSize before = size();
        setFixedSize(fit.width, height);
        // Where Qt centred it at its own size.
        move(pos() + QPoint((before.width() - fit.width) / 2, (before.height() - height) / 2));
        // This layout is the last: none of its own requests comes back here.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

// Calls back at the first exposure of the window it watches.
class FirstExposure final : public QObject {
public:
    FirstExposure(QWindow& window, std::function<void()> exposed) : window_(window), exposed_(std::move(exposed))
    {
        window_.installEventFilter(this);
    }
    ~FirstExposure() override { window_.removeEventFilter(this); }
    FirstExposure(const FirstExposure&) = delete;
    FirstExposure& operator=(const FirstExposure&) = delete;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_.isExposed() && exposed_)
            std::exchange(exposed_, nullptr)();
        return false;
    }

private:
    QWindow& window_;
    std::function<void()> exposed_;
};

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<FittedBox>(icon, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // The icon is a picture without a text; a screen reader gets its meaning.
    if (auto* iconLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(icon == QMessageBox::Warning       ? QStringLiteral("Warning")
                                     : icon == QMessageBox::Information ? QStringLiteral("Information")
                                                                        : QString());
    // Style, fonts, icons and the window itself: what a first showing
    // would otherwise wait for.
    box->ensurePolished();
    box->winId();
    return box;
}

void RunMessageBox(QMessageBox& box, const std::function<void(QWidget& box)>& shown,
                   const std::function<void()>& onScreen)
{
    std::optional<FirstExposure> exposure;
    if (onScreen && box.windowHandle())
        exposure.emplace(*box.windowHandle(), onScreen);
    // The first turn of the box's own event loop comes after its showing.
    if (shown)
        QTimer::singleShot(0, &box, [&box, &shown] { shown(box); });
    box.exec();
}

}  // namespace horlo
