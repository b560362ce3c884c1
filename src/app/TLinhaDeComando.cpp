#include "app/TLinhaDeComando.h"

#include "core/TPN_Versao.h"

#include <QString>
#include <QTextStream>

namespace {

const char kAjuda[] = "Uso: caldrix [USUÁRIO SENHA]\n"
                      "Abre o Caldrix, o sistema de gestão da Norvia Sistemas, com a tela de login.\n"
                      "Sem tela disponível, o usuário e a senha vêm da linha de comando: o programa entra,\n"
                      "monta a janela principal, informa o que montou e termina.\n"
                      "\n"
                      "Opções:\n"
                      "  -h, --help     mostra esta ajuda e termina\n"
                      "  -V, --version  mostra a versão e termina\n"
                      "\n"
                      "Ambiente:\n"
                      "  CALDRIX_INI    o arquivo de configuração (padrão: Norvia.ini ao lado do programa)\n"
                      "  CALDRIX_ROOT   a pasta onde fica a pasta NORVIA (padrão: a pasta pessoal)\n";

} // namespace

std::optional<int> TLinhaDeComando::Responder(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const QString argumento = QString::fromLocal8Bit(argv[1]);
    QTextStream saida(stdout);
    if (argumento == QLatin1String("--help") || argumento == QLatin1String("-h")) {
        saida << QString::fromUtf8(kAjuda);
        return 0;
    }
    if (argumento == QLatin1String("--version") || argumento == QLatin1String("-V")) {
        saida << "caldrix " << TPN_Versao::GetCurrentVersionInformation().ProductVersion << '\n';
        return 0;
    }
    return std::nullopt;
}
