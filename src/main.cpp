// TOLVANE: the process starts on its title form.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel title(QStringLiteral("Windows TOLVANE"));
    title.show();
    return app.exec();
}
