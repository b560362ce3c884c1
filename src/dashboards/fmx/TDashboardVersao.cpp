#include "dashboards/fmx/TDashboardVersao.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/Rtl_Variant.h"
#include "core/TExceptions.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "widgets/TPNIcones.h"

#include <QLabel>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A bound of a window: the date of pVersao's log row of pStatus. Without the row, or when the
// look-up fails, the bound is this workstation's current time, so that a card still shows.
TDateTime Marco(TAbsDataBase &pBase, int pVersao, int pStatus)
{
    if (pVersao == 0)
        return Rtl::Now();
    try {
        const Variant data = pBase.GetLookup(Variant(pVersao), u"FK_VERSAO"_s, u"VERSAO_LOG"_s,
            u"FIRST 1 COALESCE(DATA_HORA , CURRENT_TIMESTAMP)"_s, u"STATUS = %1"_s.arg(pStatus));
        return data.IsNullOrEmpty() ? Rtl::Now() : data.AsDateTime();
    } catch (const Exception &) {
        return Rtl::Now();
    }
}

// The highest version below pVersao; 0, so that the window starts now, when there is none or
// the look-up fails.
int VersaoAnterior(TAbsDataBase &pBase, int pVersao)
{
    try {
        std::unique_ptr<TAbsTransaction> leitura(pBase.GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsSQL> comando(leitura->GetNewAbsSQL());
        const int anterior = EmTransacao(*leitura, [&] {
            comando->SQL().SetText(u"select FIRST 1 ID from VERSAO where ID < :ID order by id desc"_s);
            comando->ParamByName(u"ID"_s).SetAsInteger(pVersao);
            comando->ExecQuery();
            const int id = comando->Eof() ? 0 : comando->FieldByName(u"ID"_s).AsInteger();
            comando->Close();
            return id;
        });
        leitura->Release();
        return anterior;
    } catch (const Exception &) {
        return 0;
    }
}

} // namespace

QList<TVersaoPar> TDashboardVersao::ParVersao(TAbsTransaction &pTransaction, int pVersaoID)
{
    std::unique_ptr<TAbsQuery> consulta(pTransaction.GetNewAbsQuery());
    consulta->SQL().SetText(
        u"select first 2 ID, DESCRICAO from VERSAO where ID <= :VersaoID order by ID desc"_s);
    consulta->ParamByName(u"VersaoID"_s).SetAsInteger(pVersaoID);
    consulta->Open();
    QList<TVersaoPar> par;
    for (; !consulta->Eof(); consulta->Next())
        par.append(
            { consulta->FieldByName(u"ID"_s).AsInteger(), consulta->FieldByName(u"DESCRICAO"_s).AsString() });
    consulta->Close();
    if (par.isEmpty())
        par.append(TVersaoPar {});
    if (par.size() == 1)
        par.append(par.first());
    return par;
}

TJanelaVersao TDashboardVersao::JanelaLiberacao(TAbsDataBase &pBase, int pVersao)
{
    const int anterior = VersaoAnterior(pBase, pVersao);
    return { Marco(pBase, anterior, 2), Marco(pBase, pVersao, 2) };
}

TJanelaVersao TDashboardVersao::JanelaDesenvolvimento(TAbsDataBase &pBase, int pVersao)
{
    return { Marco(pBase, pVersao, 0), Marco(pBase, pVersao, 1) };
}

QString TDashboardVersao::CondicaoData(const QString &pExpressao, const TJanelaVersao &pJanela)
{
    QString filtro;
    TPN_DataBase::FiltraDataHora(filtro, pExpressao, pJanela.Inicio, pJanela.Fim);
    return filtro;
}

QString TDashboardVersao::CondicaoTestePassado(const QString &pAlias, const TJanelaVersao &pJanelaLiberacao)
{
    QString status;
    TPN_DataBase::FiltraNro(status, u"RT.STATUS"_s, 1, TNumericoFiltro::Igual, true);
    return u"exists (select first 1 data_fim from requisicao_Teste rt where rt.FK_REQUISICAO = "_s + pAlias
        + u".ID and "_s + status + u" and "_s + CondicaoData(u"data_fim"_s, pJanelaLiberacao) + u")"_s;
}

nlohmann::ordered_json TDashboardVersao::Percentual(double pAtual, double pAnterior)
{
    if (pAtual == pAnterior)
        return 0;
    const double mudanca = 100.0 * pAtual / pAnterior - 100.0;
    if (std::isnan(mudanca))
        return 0;
    if (std::isinf(mudanca))
        return 100;
    return mudanca;
}

double TDashboardVersao::Numero(const nlohmann::ordered_json &pDados, const char *pChave)
{
    const auto item = pDados.find(pChave);
    return item != pDados.end() && item->is_number() ? item->get<double>() : 0.0;
}

QString TDashboardVersao::FormatarPercentual(double pValor)
{
    return Rtl::FormatFloat(u",0.0"_s, pValor, TDashboardCartao::FormatoBrasileiro()) + u'%';
}

QString TDashboardVersao::TextoInteiro(double pValor)
{
    return QString::number(Rtl::Trunc(pValor));
}

void TDashboardVersao::MostrarComparacao(
    QLabel *pPercentual, QLabel *pSeta, const nlohmann::ordered_json &pDados, QColor pSubida, QColor pDescida)
{
    double x = Numero(pDados, "PERCENTUAL");
    if (x == 0) {
        TDashboardCartao::Colorir(pPercentual, kNeutro);
        pSeta->clear();
    } else {
        const bool desceu = x < 0;
        const TPNGlifo seta = TPNIcones::Glifo(desceu ? TPNIcone::FlechaBaixo : TPNIcone::FlechaCima);
        QFont fonte = pSeta->font();
        fonte.setFamily(seta.Familia);
        pSeta->setFont(fonte);
        pSeta->setText(QString(seta.Codigo));
        const QRgb cor = (desceu ? pDescida : pSubida).rgba();
        TDashboardCartao::Colorir(pPercentual, cor);
        TDashboardCartao::Colorir(pSeta, cor);
        x = std::abs(x);
    }
    pPercentual->setText(FormatarPercentual(x));
}
