#include "customers/TTabelaCodigoFiscal.h"

#include "core/TExceptions.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

TTabelaCodigoFiscal::TTabelaCodigoFiscal(const QString &pArquivo)
{
    QFile arquivo(u":/fiscal/"_s + pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw TExceptionErroInterno(u"Tabela fiscal não encontrada: "_s + pArquivo);
    for (const QString &linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        if (linha.trimmed().isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList campos = linha.split(u'\t');
        FLinhas.append(
            { campos.value(0), campos.value(1), campos.value(2), campos.value(3), campos.value(4) });
    }
}

const TTabelaCodigoFiscal &TTabelaCodigoFiscal::ClassificacaoContribuinteIPI()
{
    static const TTabelaCodigoFiscal tabela(u"classificacao_contribuinte_ipi.tsv"_s);
    return tabela;
}

const TTabelaCodigoFiscal &TTabelaCodigoFiscal::AjusteApuracaoICMS()
{
    static const TTabelaCodigoFiscal tabela(u"ajuste_apuracao_icms.tsv"_s);
    return tabela;
}

const TTabelaCodigoFiscal &TTabelaCodigoFiscal::ValoresDeclaratorios()
{
    static const TTabelaCodigoFiscal tabela(u"valores_declaratorios.tsv"_s);
    return tabela;
}

const TTabelaCodigoFiscal &TTabelaCodigoFiscal::AjusteDocumentoSP()
{
    static const TTabelaCodigoFiscal tabela(u"ajuste_documento_sp.tsv"_s);
    return tabela;
}

QString TTabelaCodigoFiscal::Texto(int pPosicao) const
{
    return pPosicao >= 0 && pPosicao < FLinhas.size() ? FLinhas[pPosicao].Texto() : QString();
}

int TTabelaCodigoFiscal::Posicao(const QString &pTexto) const
{
    for (int i = 0; i < FLinhas.size(); ++i)
        if (FLinhas[i].Texto() == pTexto)
            return i;
    return -1;
}
