// The floor quorvex-tiles is measured against: a Qt Core application that
// starts and ends without doing anything.

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    return 0;
}
