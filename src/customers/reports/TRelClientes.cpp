#include "customers/reports/TRelClientes.h"

#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace TRelClientes {

TRptLabel *Rotulo(TRptBand &pBanda, const QString &pNome, const QString &pTexto, double pEsquerda,
    double pTopo, double pLargura, bool pNegrito)
{
    auto *rotulo = pBanda.Add<TRptLabel>(pNome, pEsquerda, pTopo, pLargura, 4.5);
    rotulo->Caption = pTexto;
    rotulo->Font.Bold = pNegrito;
    return rotulo;
}

TRptDBText *Texto(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pTopo, double pLargura)
{
    auto *texto = pBanda.Add<TRptDBText>(u"ppDBText_"_s + pCampo, pEsquerda, pTopo, pLargura, 4.5);
    texto->Pipeline = pPipeline;
    texto->FieldName = pCampo;
    return texto;
}

void Colunas(TRptBand &pBanda, const QString &pPrefixo, double pTopo,
    const QList<std::pair<QString, double>> &pColunas)
{
    double esquerda = 0;
    int n = 0;
    for (const auto &[titulo, largura] : pColunas) {
        Rotulo(pBanda, pPrefixo + QString::number(++n), titulo, esquerda, pTopo, largura);
        esquerda += largura;
    }
}

void Campos(TRptBand &pBanda, TRptPipeline *pPipeline, const QList<std::pair<QString, double>> &pCampos)
{
    double esquerda = 0;
    for (const auto &[campo, largura] : pCampos) {
        Texto(pBanda, pPipeline, campo, esquerda, 0.5, largura);
        esquerda += largura;
    }
}

void DataEPaginas(TRptBand &pBanda, double pDireita, double pTopo)
{
    auto *data = pBanda.Add<TRptSystemVariable>(u"ppSystemVariable1"_s, pDireita - 50, pTopo, 50, 4);
    data->Kind = TRptSystemVariableKind::PrintDateTime;
    data->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    auto *paginas = pBanda.Add<TRptSystemVariable>(u"ppSystemVariable2"_s, pDireita - 50, pTopo + 4, 50, 4);
    paginas->Kind = TRptSystemVariableKind::PageSetDesc;
    paginas->Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

TCabecalhoClientes CabecalhoClientes(
    TRptReport &pRel, TRptPipeline *pPipeline, const QString &pTitulo, double pLargura)
{
    pRel.SetDataPipeline(pPipeline);
    TRptBand &cabecalho = *pRel.PageHeader();
    cabecalho.HeightMm = 30;
    auto *titulo = Rotulo(cabecalho, u"ppLbl_Titulo"_s, pTitulo, 0, 0, pLargura - 50);
    titulo->Font.SizePt = 12;
    DataEPaginas(cabecalho, pLargura, 0);
    TCabecalhoClientes partes { &cabecalho,
        Rotulo(cabecalho, u"ppLbl_SubTitulo"_s, QString(), 0, 9, pLargura),
        Rotulo(cabecalho, u"ppLbl_Empresa"_s, QString(), 0, 14, pLargura / 2, false) };
    auto *site = Rotulo(cabecalho, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), pLargura / 2, 14,
        pLargura / 2, false);
    site->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    cabecalho.Add<TRptLine>(u"ppLine1"_s, 0, 19.5, pLargura, 1);
    return partes;
}

QString UltimaBuild(const QString &pColuna, const QString &pCondicao, const QString &pSistema)
{
    return QStringLiteral("(select first 1 VP.%1 from VERSAO_PROGRAMA VP\n"
                          "       where VP.STATUS = 0 and %2 and VP.FK_SISTEMA = %3\n"
                          "       order by VP.FK_VERSAO desc, VP.BUILD desc)")
        .arg(pColuna, pCondicao, pSistema);
}

QString NomeEstado(const QString &pUF)
{
    static const QHash<QString, QString> nomes {
        { u"AC"_s, u"Acre"_s },
        { u"AL"_s, u"Alagoas"_s },
        { u"AP"_s, u"Amapá"_s },
        { u"AM"_s, u"Amazonas"_s },
        { u"BA"_s, u"Bahia"_s },
        { u"CE"_s, u"Ceará"_s },
        { u"DF"_s, u"Distrito Federal"_s },
        { u"ES"_s, u"Espírito Santo"_s },
        { u"GO"_s, u"Goiás"_s },
        { u"MA"_s, u"Maranhão"_s },
        { u"MT"_s, u"Mato Grosso"_s },
        { u"MS"_s, u"Mato Grosso do Sul"_s },
        { u"MG"_s, u"Minas Gerais"_s },
        { u"PA"_s, u"Pará"_s },
        { u"PB"_s, u"Paraíba"_s },
        { u"PR"_s, u"Paraná"_s },
        { u"PE"_s, u"Pernambuco"_s },
        { u"PI"_s, u"Piauí"_s },
        { u"RJ"_s, u"Rio de Janeiro"_s },
        { u"RN"_s, u"Rio Grande do Norte"_s },
        { u"RS"_s, u"Rio Grande do Sul"_s },
        { u"RO"_s, u"Rondônia"_s },
        { u"RR"_s, u"Roraima"_s },
        { u"SC"_s, u"Santa Catarina"_s },
        { u"SP"_s, u"São Paulo"_s },
        { u"SE"_s, u"Sergipe"_s },
        { u"TO"_s, u"Tocantins"_s },
    };
    return nomes.value(pUF, pUF);
}

} // namespace TRelClientes
