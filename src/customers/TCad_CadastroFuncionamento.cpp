#include "customers/TCad_CadastroFuncionamento.h"

#include "core/TExceptions.h"
#include "customers/TLegendaCodigo.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMascaraHora = u"99:99;1;_"_s;

bool Marcado(const TField &pField)
{
    return pField.AsString() == u"S"_s;
}

} // namespace

const QStringList &TCad_CadastroFuncionamento::TextosFusoHorario()
{
    static const QStringList textos { u"UTC-3 (Hora de Brasília)"_s, u"UTC-4 (Hora da Amazônia)"_s,
        u"UTC-5 (Hora do Acre)"_s };
    return textos;
}

const QStringList &TCad_CadastroFuncionamento::CamposDias()
{
    static const QStringList campos { u"CHK_DOMINGO"_s, u"CHK_SEGUNDA"_s, u"CHK_TERCA"_s, u"CHK_QUARTA"_s,
        u"CHK_QUINTA"_s, u"CHK_SEXTA"_s, u"CHK_SABADO"_s };
    return campos;
}

void TCad_CadastroFuncionamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_FUNCIONAMENTO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_FUNCIONAMENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select
        = u"select * from CADASTRO_FUNCIONAMENTO where FK_CADASTRO = :FK_CADASTRO order by ID"_s;
}

void TCad_CadastroFuncionamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField &fuso = *Campo(u"FUSO_HORARIO"_s);
    fuso.OnGetText
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    fuso.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    Campo(u"HORA_INICIAL"_s)->SetEditMask(kMascaraHora);
    Campo(u"HORA_FINAL"_s)->SetEditMask(kMascaraHora);
}

void TCad_CadastroFuncionamento::DataSetNewRecord(TDataSet *)
{
    for (const QString &dia : CamposDias())
        Campo(dia)->SetAsString(u"N"_s);
    Campo(u"UTILIZA_HORA_FUNC"_s)->SetAsString(u"N"_s);
    Campo(u"UTILIZA_HORA_VERAO"_s)->SetAsString(u"S"_s);
}

void TCad_CadastroFuncionamento::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing || !Marcado(*Campo(u"UTILIZA_HORA_FUNC"_s)))
        return;
    for (const QString &dia : CamposDias())
        if (Marcado(*Campo(dia)))
            return;
    throw TExceptionValidacao(u"Preencha o Período de Funcionamento!"_s);
}

void TCad_CadastroFuncionamento::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TextosFusoHorario(), *Sender);
}

// A text that is none of the captions stores null, as the empty text does: the screens offer
// only the captions, and no code stands for "unknown".
void TCad_CadastroFuncionamento::CampoSetTexto(TField *Sender, const QString &pText)
{
    const qsizetype posicao = TextosFusoHorario().indexOf(pText);
    if (posicao < 0)
        Sender->Clear();
    else
        Sender->SetAsInteger(int(posicao));
}

// ---- store modules ------------------------------------------------------------------------------

const QStringList &TCns_ClienteModulos::TextosTipoModulo()
{
    static const QStringList textos { u"Módulos Gerais"_s, u"Envio"_s, u"Pagamento"_s };
    return textos;
}

const QStringList &TCns_ClienteModulos::TextosStatus()
{
    static const QStringList textos { u"Desabilitado"_s, u"Habilitado"_s };
    return textos;
}

QString TCns_ClienteModulos::RetornaSQL()
{
    QString sql = u"select ECM.ID, ECM.CONFIGURACAO_MODULO, ECM.STATUS, EM.NOME_MODULO, EM.TIPO_MODULO\n"
                  "from ECM_MODULO EM\n"
                  "left join ECM_CADASTRO_MODULOS ECM on ECM.FK_ECM_MODULO = EM.ID\n"
                  "left join CADASTRO Cad on Cad.ID = ECM.FK_CADASTRO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by ECM.ID"_s;
}

QString TCns_ClienteModulos::RetornaFiltro()
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::Filtro(filtro, u"ECM.ID = "_s + QString::number(FID), true);
    if (FCliente != 0)
        TPN_DataBase::Filtro(filtro, u"ECM.FK_CADASTRO = "_s + QString::number(FCliente), true);
    if (FStatus == 0 || FStatus == 1)
        TPN_DataBase::Filtro(filtro, u"ECM.STATUS = "_s + QString::number(FStatus), true);
    if (FTpModulo >= 0 && FTpModulo <= 2)
        TPN_DataBase::Filtro(filtro, u"EM.TIPO_MODULO = "_s + QString::number(FTpModulo), true);
    return filtro;
}

void TCns_ClienteModulos::LimpaFiltro()
{
    FID = 0;
    FCliente = 0;
    FStatus = 255;
    FTpModulo = 255;
}

void TCns_ClienteModulos::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const char *campo : { "STATUS", "TIPO_MODULO" })
        DtSet()->FieldByName(QString::fromLatin1(campo)).OnGetText
            = [this](
                  TField *Sender, QString &pText, bool pDisplay) { FieldOnGetText(Sender, pText, pDisplay); };
}

void TCns_ClienteModulos::FieldOnGetText(TField *Sender, QString &pText, bool)
{
    const bool tipo = Sender->FieldName().compare(u"TIPO_MODULO"_s, Qt::CaseInsensitive) == 0;
    pText = LegendaCodigo(tipo ? TextosTipoModulo() : TextosStatus(), *Sender);
}
