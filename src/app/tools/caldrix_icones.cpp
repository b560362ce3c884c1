// caldrix-icones <folder>: writes the program's icon into <folder> as an icon theme lays it
// out (<N>x<N>/apps/caldrix.png for every size), for the install to put under hicolor.

#include "app/TIconePrograma.h"

#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: caldrix-icones <folder>\n";
        return 2;
    }
    const QDir tema(QString::fromLocal8Bit(argv[1]));
    for (const int lado : TIconePrograma::kLados) {
        const QString pasta = QStringLiteral("%1x%1/apps").arg(lado);
        const QString arquivo = tema.filePath(pasta + QStringLiteral("/caldrix.png"));
        if (!tema.mkpath(pasta) || !TIconePrograma::Desenhar(lado).save(arquivo, "PNG")) {
            err << "cannot write " << arquivo << '\n';
            return 1;
        }
    }
    return 0;
}
