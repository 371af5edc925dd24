// The floors for start-up time and memory, measured beside the editor by
// bench/startup.sh: an empty Qt main window and nothing else, or with
// --with-text the same window showing one line of text, which is the least a
// window pays once it draws any text (the font database and a font loaded).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool withText = QApplication::arguments().contains(QStringLiteral("--with-text"));
    QMainWindow window;
    window.setWindowTitle(withText ? QStringLiteral("Bare Qt Window With Text")
                                   : QStringLiteral("Bare Qt Window"));
    if (withText)
        window.setCentralWidget(new QLabel(QStringLiteral("Quorvex: Tileset Editor")));
    window.resize(531, 349);
    window.show();
    return QApplication::exec();
}
