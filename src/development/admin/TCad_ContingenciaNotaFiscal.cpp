#include "development/admin/TCad_ContingenciaNotaFiscal.h"

#include "core/TDadosGerais.h"
#include "core/TTipoComumEnums.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/admin/TConsultaAdmin.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

constexpr int kAtivo = int(TContingenciaNFeStatus::TContNfe_Ativo);

} // namespace

namespace TTextosContingencia {

const QStringList &Modelos()
{
    static const QStringList textos { u"NF-e"_s, u"NFC-e"_s };
    return textos;
}

const QStringList &Status()
{
    static const QStringList textos { u"Inativo"_s, u"Ativo"_s };
    return textos;
}

const QStringList &Estados()
{
    static const QStringList textos { u"AC"_s, u"AL"_s, u"AM"_s, u"AP"_s, u"BA"_s, u"CE"_s, u"DF"_s, u"ES"_s,
        u"GO"_s, u"MA"_s, u"MG"_s, u"MS"_s, u"MT"_s, u"PA"_s, u"PB"_s, u"PE"_s, u"PI"_s, u"PR"_s, u"RJ"_s,
        u"RN"_s, u"RO"_s, u"RR"_s, u"RS"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s };
    return textos;
}

} // namespace TTextosContingencia

void TCad_ContingenciaNotaFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"CONTINGENCIA_NOTA_FISCAL"_s;
    FDefTabela.Generator = u"GEN_CONTINGENCIA_NOTA_FISCAL"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select C.*, U.NOME LKP_USUARIO from CONTINGENCIA_NOTA_FISCAL C\n"
                            "left join SYS_USUARIO U on U.ID = C.FK_USUARIO\n"
                            "where C.ID = :ID"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_ContingenciaNotaFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"MODELO"_s), TTextosContingencia::Modelos(), kRegras);
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTextosContingencia::Status(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_ContingenciaNotaFiscal::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"MODELO"_s)->SetAsInteger(0);
    Campo(u"STATUS"_s)->SetAsInteger(kAtivo);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(usuario.ID);
    Campo(u"LKP_USUARIO"_s)->SetAsString(usuario.Nome);
    Campo(u"DATA_HORA_INICIO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
}

void TCad_ContingenciaNotaFiscal::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TField &uf = *Campo(u"UF"_s);
    const QString estado = uf.AsString().trimmed().toUpper();
    if (!TTextosContingencia::Estados().contains(estado)) {
        TPN_DataBase::FocarCampo(uf);
        throw TExceptionValidacao(u"Informe um estado válido (UF)!"_s);
    }
    uf.SetAsString(estado);
    TCamposVersao::Exigir(*Campo(u"MODELO"_s), u"Informe o modelo da nota fiscal!"_s);
    TField &inicio = *Campo(u"DATA_HORA_INICIO"_s);
    TCamposVersao::Exigir(inicio, u"Informe a data de início da contingência!"_s);
    TField &fim = *Campo(u"DATA_HORA_FIM"_s);
    if (!fim.IsNull() && fim.AsDateTime() < inicio.AsDateTime()) {
        TPN_DataBase::FocarCampo(fim);
        throw TExceptionValidacao(u"A data final da contingência não pode ser anterior à data inicial!"_s);
    }
    TCamposVersao::Exigir(*Campo(u"JUSTIFICATIVA"_s), u"Informe a justificativa da contingência!"_s);
    if (Campo(u"STATUS"_s)->AsInteger() != kAtivo)
        return;
    const int modelo = Campo(u"MODELO"_s)->AsInteger();
    const Variant outra = TConsultaAdmin::Valor(*FTransaction,
        u"select first 1 ID from CONTINGENCIA_NOTA_FISCAL where UF = :P1 and MODELO = :P2 and STATUS = :P3 "
        "and ID <> :P4"_s,
        { Variant(estado), Variant(modelo), Variant(kAtivo), Variant(Campo(u"ID"_s)->AsInteger()) });
    if (!outra.IsNull())
        throw TExceptionValidacao(
            u"Já existe uma contingência de %1 ativa para o estado %2 (código %3)!"_s.arg(
                TTextosContingencia::Modelos().value(modelo), estado, outra.AsString()));
}

QString TCns_ContingenciaNotaFiscal::RetornaSQL()
{
    return TFiltrosSuporte::Montar(
        u"select C.ID, C.UF, C.MODELO, C.STATUS, C.DATA_HORA_INICIO, C.DATA_HORA_FIM, "
        "cast(C.JUSTIFICATIVA as varchar(1000)) JUSTIFICATIVA, U.NOME LKP_USUARIO\n"
        "from CONTINGENCIA_NOTA_FISCAL C\n"
        "left join SYS_USUARIO U on U.ID = C.FK_USUARIO"_s,
        RetornaFiltro(), u"C.DATA_HORA_INICIO desc"_s);
}

QString TCns_ContingenciaNotaFiscal::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"C.ID"_s, ID);
    if (!UF.isEmpty())
        TPN_DataBase::Filtro(filtro, u"C.UF = :UF"_s, true);
    if (Modelo >= 0)
        TPN_DataBase::FiltraNro(filtro, u"C.MODELO"_s, Modelo, TNumericoFiltro::Igual, true);
    if (Status >= 0)
        TPN_DataBase::FiltraNro(filtro, u"C.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_ContingenciaNotaFiscal::LimpaFiltro()
{
    ID = 0;
    UF.clear();
    Modelo = kTodos;
    Status = kTodos;
}

void TCns_ContingenciaNotaFiscal::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"MODELO"_s), TTextosContingencia::Modelos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTextosContingencia::Status());
}

void TCns_ContingenciaNotaFiscal::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(u"UF"_s))
        pQuery.ParamByName(u"UF"_s).SetAsString(UF);
}
