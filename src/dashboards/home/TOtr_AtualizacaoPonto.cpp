#include "dashboards/home/TOtr_AtualizacaoPonto.h"

#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMsHora = 3600000;
constexpr qint64 kMsMinuto = 60000;
constexpr int kBatidas = 12;

// Total hours, ":" and two-digit minutes, with ":" and two-digit seconds when asked.
QString TextoDuracao(qint64 pMilissegundos, bool pSegundos)
{
    const qint64 absoluto = pMilissegundos < 0 ? -pMilissegundos : pMilissegundos;
    QString texto = (pMilissegundos < 0 ? u"-"_s : QString()) + QString::number(absoluto / kMsHora) + u':'
        + QStringLiteral("%1").arg(absoluto % kMsHora / kMsMinuto, 2, 10, QLatin1Char('0'));
    if (pSegundos)
        texto += u':' + QStringLiteral("%1").arg(absoluto % kMsMinuto / 1000, 2, 10, QLatin1Char('0'));
    return texto;
}

void ExibirCom(TField &pCampo, const std::function<QString(const TField &)> &pTexto)
{
    pCampo.OnGetText = [pTexto](TField *pField, QString &pText, bool) {
        pText = pField->IsNull() ? QString() : pTexto(*pField);
    };
}

// "8:05" for punch n of the day, null when that slot holds no counted punch.
QString HoraBatida(int pBatida)
{
    const QString campo = u"BT%1.HORA"_s.arg(pBatida);
    return u"extract(hour from "_s + campo + u") || ':' || lpad(extract(minute from "_s + campo
        + u"), 2, '0')"_s;
}

// No row for a user without an employee.
QString CondicaoFuncionario(const QString &pCampo, int pFuncionario)
{
    return pFuncionario > 0 ? pCampo + u" = "_s + QString::number(pFuncionario) : u"1 = 0"_s;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The hour-bank balance

TOtr_AtualizacaoSaldoBancoHoras::TOtr_AtualizacaoSaldoBancoHoras(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
{
    AfterConstruction();
    ExibirCom(*Campo(u"SALDO_ATUAL"_s), [](const TField &pCampo) { return TextoSaldo(pCampo.AsLargeInt()); });
}

TOtr_AtualizacaoSaldoBancoHoras::~TOtr_AtualizacaoSaldoBancoHoras()
{
    Retirar();
}

QString TOtr_AtualizacaoSaldoBancoHoras::TextoSaldo(qint64 pMilissegundos)
{
    return TextoDuracao(pMilissegundos, false) + u" h"_s;
}

QString TOtr_AtualizacaoSaldoBancoHoras::RetornaSQL()
{
    return u"select (select S.SALDO from SP_GET_BANCO_HORAS(Emp.ID, Cad.ID, 'N') S) SALDO_ATUAL "
           "from CADASTRO Cad inner join CADASTRO Emp on (Emp.ID = Cad.FK_EMPRESA) where "_s
        + CondicaoFuncionario(u"Cad.ID"_s, FuncionarioDoUsuario(FUsuario));
}

// ---------------------------------------------------------------------------------------------
// The five-day tally

TOtr_AtualizacaoApuracaoFuncionario::TOtr_AtualizacaoApuracaoFuncionario(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
{
    AfterConstruction();
    ExibirCom(
        *Campo(u"HORA_TRABALHADAS"_s), [](const TField &pCampo) { return TextoHoras(pCampo.AsDateTime()); });
    ExibirCom(*Campo(u"BATIDAS"_s), [](const TField &pCampo) { return pCampo.AsString(); });
    Campo(u"DIA"_s)->SetAlignment(TAlignment::taLeftJustify);
    Campo(u"HORA_TRABALHADAS"_s)->SetAlignment(TAlignment::taRightJustify);
}

TOtr_AtualizacaoApuracaoFuncionario::~TOtr_AtualizacaoApuracaoFuncionario()
{
    Retirar();
}

QString TOtr_AtualizacaoApuracaoFuncionario::TextoHoras(TDateTime pDuracao)
{
    const qint64 ms = Rtl::MilliSecondsBetween(pDuracao, 0);
    return TextoDuracao(pDuracao < 0 ? -ms : ms, true);
}

QString TOtr_AtualizacaoApuracaoFuncionario::RetornaSQL()
{
    QString batidas = u"coalesce("_s + HoraBatida(1) + u", '')"_s;
    QString juncoes;
    for (int n = 1; n <= kBatidas; ++n) {
        if (n > 1)
            batidas += u" || coalesce(' - ' || "_s + HoraBatida(n) + u", '')"_s;
        juncoes
            += u" left join REPN_BATIDA BT%1 on (BT%1.ID = ApFD.FK_REPN_BATIDA_%1 and BT%1.STATUS in (0, 1))"_s
                   .arg(n);
    }
    QString filtro;
    TPN_DataBase::Filtro(
        filtro, CondicaoFuncionario(u"ApF.FK_FUNCIONARIO"_s, FuncionarioDoUsuario(FUsuario)), true);
    TPN_DataBase::FiltraData(filtro, u"ApFD.DIA"_s, Rtl::Date() - 4, Rtl::Date());
    return u"select extract(day from ApFD.DIA) DIA, "_s + batidas
        + u" BATIDAS, ApFD.HORA_TRABALHADAS from REPN_APURACAO_FUNCIONARIO_DIA ApFD "
          "inner join REPN_APURACAO_FUNCIONARIO ApF on (ApF.ID = ApFD.FK_REPN_APURACAO_FUNC)"_s
        + juncoes + u" where "_s + filtro + u" order by ApFD.DIA desc"_s;
}

void TOtr_AtualizacaoApuracaoFuncionario::INICIALIZAR()
{
    TfCfg_ConfiguracaoUsuario::InstalarApuracao([](QObject *pDono) -> IApuracaoFuncionario * {
        return new TOtr_AtualizacaoApuracaoFuncionario(pDono);
    });
}
