#include "support/management/TCns_NovoSuporteAndamento.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "support/tickets/TNovoSuporteTextos.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kSegundosDia = 86400;

QString Dois(qint64 pValor)
{
    return u"%1"_s.arg(pValor, 2, 10, QLatin1Char('0'));
}

void FiltrarIgual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace

void TCns_NovoSuporteAndamento::AfterConstruction()
{
    FNow = FRelogio ? FRelogio() : Rtl::Now();
    TBasePesquisa::AfterConstruction();
}

QString TCns_NovoSuporteAndamento::TextoDuracao(qint64 pSegundos)
{
    const qint64 resto = pSegundos % kSegundosDia;
    const QString horas = Dois(resto / 3600) + u':' + Dois(resto % 3600 / 60) + u':' + Dois(resto % 60);
    return pSegundos < kSegundosDia ? horas : QString::number(pSegundos / kSegundosDia) + u' ' + horas;
}

QString TCns_NovoSuporteAndamento::TextoTempoAtendimento(TDateTime pAgora, TDateTime pInicio)
{
    return TextoDuracao(qAbs(Rtl::MilliSecondsBetween(pAgora, pInicio)) / 1000);
}

qint64 TCns_NovoSuporteAndamento::MinutosAtendimento(TDateTime pAgora, TDateTime pInicio)
{
    return qAbs(Rtl::MilliSecondsBetween(pAgora, pInicio)) / 60000;
}

QString TCns_NovoSuporteAndamento::RetornaSQL()
{
    FNow = FRelogio ? FRelogio() : Rtl::Now();
    QString sql = u"select iif(S.STATUS = 0, 1, 2) as ORDEM, S.*, "_s + TCns_NovoSuporte::ColunasDosJuntados()
        + u",\n"_s + TCns_NovoSuporte::ColunasDaPontuacao()
        + u",\ncast(0 as bigint) as TEMPO_ATENDIMENTO, cast(0 as bigint) as TEMPO_ATENDIMENTO_1,\n"
          "SD.TEMPO_ADM, SD.TEMPO_GRAU_1, SD.TEMPO_GRAU_2, SD.TEMPO_GRAU_3, SD.TEMPO_GRAU_4, "
          "SD.TEMPO_GRAU_5, SD.TEMPO_GRAU_6, "_s
        + GrauTecnico() + u" as LKP_GRAU_TEC\n"_s + TCns_NovoSuporte::Juncoes()
        + u"\nleft join SUPORTE_DEPARTAMENTO SD on SD.FK_CADASTRO_DEPARTAMENTO = S.FK_CADASTRO_DEPARTAMENTO"_s
        + JuncaoGrauTecnico();
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by ORDEM, S.DATA_INICIAL"_s;
}

QString TCns_NovoSuporteAndamento::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"S.TIPO_SUPORTE"_s, int(TSuporteTipo::SupTp_Suporte));
    FiltrarIgual(filtro, u"S.STATUS"_s, Status());
    if (FDepartamentoID != 0)
        FiltrarIgual(filtro, u"S.FK_CADASTRO_DEPARTAMENTO"_s, FDepartamentoID);
    if (FGrau != kTodosOsGraus)
        FiltrarIgual(filtro, u"S.GRAU"_s, FGrau);
    return filtro;
}

void TCns_NovoSuporteAndamento::LimpaFiltro()
{
    FGrau = kTodosOsGraus;
    FDepartamentoID = 0;
}

void TCns_NovoSuporteAndamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TNovoSuporteTextos::Ligar(*FQuery);
    const TDateTime agora = FNow;
    const auto decorrido = [agora](TField *Sender, QString &pText, bool, auto pTexto) {
        const TField &inicio = Sender->DataSet()->FieldByName(u"DATA_INICIAL"_s);
        pText = inicio.IsNull() ? QString() : pTexto(agora, inicio.AsDateTime());
    };
    FQuery->FieldByName(u"TEMPO_ATENDIMENTO"_s).OnGetText
        = [decorrido](TField *Sender, QString &pText, bool pDisplay) {
              decorrido(Sender, pText, pDisplay, &TextoTempoAtendimento);
          };
    FQuery->FieldByName(u"TEMPO_ATENDIMENTO_1"_s).OnGetText
        = [decorrido](TField *Sender, QString &pText, bool pDisplay) {
              decorrido(Sender, pText, pDisplay, [](TDateTime pAgora, TDateTime pInicio) {
                  return QString::number(MinutosAtendimento(pAgora, pInicio));
              });
          };
    FQuery->FieldByName(u"PROTOCOLO"_s).SetAlignment(TAlignment::taRightJustify);
    FQuery->FieldByName(u"GRAU"_s).SetAlignment(TAlignment::taLeftJustify);
    FQuery->FieldByName(u"STATUS"_s).SetAlignment(TAlignment::taLeftJustify);
    FQuery->First();
}

QString TCns_NovoSuporteEmAtendimento::GrauTecnico() const
{
    return u"S.GRAU"_s;
}

QString TCns_NovoSuportePausado::GrauTecnico() const
{
    return u"Itg.GRAU"_s;
}

QString TCns_NovoSuportePausado::JuncaoGrauTecnico() const
{
    return u"\nleft join SUPORTE_DEPTO_INTEGRANTE Itg on Itg.FK_SUPORTE_DEPARTAMENTO = SD.ID "
           "and Itg.FK_CADASTRO = S.FK_TECNICO"_s;
}
