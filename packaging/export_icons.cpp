// Writes the application icon as PNG files for the desktop's icon theme, at
// the sizes a menu and a launcher ask for, scaled without smoothing so the
// pixel art stays crisp.
//
//   export_icons OUTPUT-DIR

#include "ui/Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage icon = quorvex::applicationIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(folder))
            return 1;
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(out.filePath(folder + QStringLiteral("/quorvex-tileset-editor.png"))))
            return 1;
    }
    return 0;
}
