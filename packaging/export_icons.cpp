// Writes the application icon and the tileset file type's icon as PNG files
// for the desktop's icon theme, at the sizes a menu, a launcher and a file
// manager ask for, scaled without smoothing so the pixel art stays crisp.
//
//   export_icons OUTPUT-DIR

#include "appinfo/AppInfo.h"
#include "art/Pictures.h"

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
    // The file type's icon is looked up by the type's name with '-' for '/'.
    const struct
    {
        QString context;
        QString name;
        QImage picture;
    } icons[] = {
        {QStringLiteral("apps"), quorvex::kDesktopId, quorvex::applicationIcon()},
        {QStringLiteral("mimetypes"), QStringLiteral("application-x-quorvex-tileset"),
         quorvex::documentIcon()},
    };
    for (const auto &icon : icons) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString folder = QStringLiteral("%1x%1/").arg(size) + icon.context;
            if (!out.mkpath(folder))
                return 1;
            const QImage scaled =
                icon.picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!scaled.save(
                    out.filePath(folder + QLatin1Char('/') + icon.name + QStringLiteral(".png"))))
                return 1;
        }
    }
    return 0;
}
