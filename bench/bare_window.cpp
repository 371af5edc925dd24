// The floor for start-up time and memory: an empty Qt main window and nothing
// else, measured beside the editor by bench/startup.sh.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt Window"));
    window.resize(531, 349);
    window.show();
    return QApplication::exec();
}
