#include "sound/chime_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QResource>

#include "resources/embedded.h"
#include "sound/chime_output.h"

#ifndef HORLO_CHIME_MODULE_DIR
#define HORLO_CHIME_MODULE_DIR "../lib/horlo"
#endif

namespace horlo {
namespace {

// The module stands at the same place relative to the program in the build
// tree and once installed.
CreateChimeOutput LoadOutputModule()
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(HORLO_CHIME_MODULE_DIR));
    QLibrary module(QDir(dir).filePath(QStringLiteral("horlo-chime")));
    // Kept loaded for the rest of the run: the output's code lives there.
    return reinterpret_cast<CreateChimeOutput>(module.resolve(kCreateChimeOutputSymbol));
}

}  // namespace

QByteArray EmbeddedChime()
{
    // The resource is stored uncompressed, so this is a view of the bytes
    // in the executable itself: valid for the whole run, nothing copied.
    const QResource chime(QString::fromUtf8(embedded::kChime));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(chime.data()), chime.size());
}

ChimePlayer::ChimePlayer(const QByteArray& wave) : wave_(wave) {}

ChimePlayer::~ChimePlayer() = default;

void ChimePlayer::Prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    if (const CreateChimeOutput create = LoadOutputModule())
        output_.reset(create(wave_.constData(), wave_.size()));
}

void ChimePlayer::Play()
{
    Prepare();
    if (output_)
        output_->Play();
}

}  // namespace horlo
