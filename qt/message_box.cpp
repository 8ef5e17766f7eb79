// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/message_box.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <utility>

namespace horlo {
namespace {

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
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, parent);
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
