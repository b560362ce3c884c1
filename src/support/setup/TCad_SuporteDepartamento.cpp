#include "support/setup/TCad_SuporteDepartamento.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "support/setup/TFiltrosSuporte.h"
#include "support/setup/TTextosSuporte.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

int GrauDe(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

} // namespace

// ---- department -------------------------------------------------------------------------------

void TCad_SuporteDepartamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SUPORTE_DEPARTAMENTO"_s;
    FDefTabela.Generator = u"GEN_SUPORTE_DEPARTAMENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = u"select SD.*, CD.DESCRICAO as LKP_DEPARTAMENTO, E.EMAIL as LKP_EMAIL_PADRAO_SUPORTE "
          "from SUPORTE_DEPARTAMENTO SD "
          "inner join CADASTRO_DEPARTAMENTO CD on CD.ID = SD.FK_CADASTRO_DEPARTAMENTO "
          "left join EMAIL E on E.ID = SD.FK_EMAIL_PADRAO where SD.ID = :ID"_s;
    using enum TTipoLookup;
    FDefTabela.AddLookup(u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CADASTRO_DEPARTAMENTO"_s,
        u"LKP_DEPARTAMENTO"_s, ftString, 100, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"EMAIL"_s, u"ID"_s, u"EMAIL"_s, u"FK_EMAIL_PADRAO"_s, u"LKP_EMAIL_PADRAO_SUPORTE"_s,
        ftString, 90, {}, false, TpLk_Generico);
}

void TCad_SuporteDepartamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTextosSuporte::Status(), TTextosSuporte::kRegras);
    TTextosCampo::Ligar(*Campo(u"SUPORTE"_s), TTextosSuporte::SimNao(), TTextosSuporte::kRegras);
    TTextosCampo::Ligar(*Campo(u"GRAU"_s), TTextosSuporte::Graus(), TTextosSuporte::kRegras);
    TTextosCampo::Ligar(
        *Campo(u"TIPO_LISTA_ESPERA"_s), TTextosSuporte::ListaEspera(), TTextosSuporte::kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FIntegrantes = TBaseSistema::Create<TCad_SuporteDepartamentoIntegrantes>(this);
}

void TCad_SuporteDepartamento::DataSetNewRecord(TDataSet *)
{
    Campo(u"STATUS"_s)->SetAsInteger(0);
    Campo(u"TIPO_LISTA_ESPERA"_s)->SetAsInteger(0);
}

// Loading and sending post rows too; only what the user posts is checked.
void TCad_SuporteDepartamento::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TField &departamento = *Campo(u"FK_CADASTRO_DEPARTAMENTO"_s);
    if (Vazio(departamento)) {
        TPN_DataBase::FocarCampo(departamento);
        throw TExceptionValidacao(u"Insira o Departamento"_s);
    }
    if (GrauDe(*Campo(u"GRAU"_s)) == 0)
        throw TExceptionValidacao(u"Deve ter pelo menos o Grau 1!"_s);
}

// ---- members ----------------------------------------------------------------------------------

void TCad_SuporteDepartamentoIntegrantes::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_SUPORTE_DEPARTAMENTO"_s, u"ID"_s });
    FDefTabela.TableName = u"SUPORTE_DEPTO_INTEGRANTE"_s;
    FDefTabela.Generator = u"GEN_SUPORTE_DEPTO_INTEGRANTE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = u"select SDI.*, C.RAZAO_SOCIAL as LKP_INTEGRANTE from SUPORTE_DEPTO_INTEGRANTE SDI "
          "left join CADASTRO C on C.ID = SDI.FK_CADASTRO "
          "where SDI.FK_SUPORTE_DEPARTAMENTO = :FK_SUPORTE_DEPARTAMENTO order by SDI.ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_SUPORTE_DEPARTAMENTO"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_INTEGRANTE"_s,
        ftString, 150, u"CHK_FUNCIONARIO = 'S'"_s, false, TTipoLookup::TpLk_Generico);
}

void TCad_SuporteDepartamentoIntegrantes::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"GRAU"_s), TTextosSuporte::Graus(), TTextosSuporte::kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_SuporteDepartamentoIntegrantes::DataSetNewRecord(TDataSet *)
{
    Campo(u"GRAU"_s)->Clear();
}

TBaseSistema &TCad_SuporteDepartamentoIntegrantes::Departamento() const
{
    auto *departamento = qobject_cast<TBaseSistema *>(parent());
    if (!departamento)
        throw TExceptionErroInterno(u"Integrantes sem o departamento de suporte"_s);
    return *departamento;
}

int TCad_SuporteDepartamentoIntegrantes::GrauDoDepartamento() const
{
    return GrauDe(*Departamento().Campo(u"GRAU"_s));
}

// A new row has no ID yet: then any row of that person counts.
void TCad_SuporteDepartamentoIntegrantes::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TField &cadastro = *Campo(u"FK_CADASTRO"_s);
    const TField &id = *Campo(u"ID"_s);
    const QString outraLinha = id.IsNull() ? QString() : u"ID <> "_s + QString::number(id.AsLargeInt());
    if (!Vazio(cadastro)
        && !TBaseDadosPadrao::BD()
                ->GetLookup(cadastro.AsVariant(), u"FK_CADASTRO"_s, u"SUPORTE_DEPTO_INTEGRANTE"_s, u"ID"_s,
                    outraLinha, nullptr, false)
                .IsNull()) {
        TPN_DataBase::FocarCampo(cadastro);
        throw TExceptionValidacao(u"Este integrante ja está cadastrado, por favor tente outro!"_s);
    }
    if (Vazio(cadastro)) {
        TPN_DataBase::FocarCampo(cadastro);
        throw TExceptionValidacao(u"Insira o Integrante"_s);
    }
    if (GrauDe(*Campo(u"GRAU"_s)) > GrauDoDepartamento())
        throw TExceptionValidacao(u"Integrante com o Grau inválido"_s);
}

bool TCad_SuporteDepartamentoIntegrantes::Listado(const Variant &pCadastro) const
{
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        if (FDtSet->FieldByName(u"FK_CADASTRO"_s).AsVariant() == pCadastro)
            return true;
    return false;
}

// A row its checks refuse is dropped, so that the list keeps only the rows loaded before it.
void TCad_SuporteDepartamentoIntegrantes::IncluirCarregado(const Variant &pCadastro)
{
    Incluir();
    try {
        Campo(u"FK_CADASTRO"_s)->SetAsVariant(pCadastro);
        Gravar();
    } catch (...) {
        Cancelar();
        throw;
    }
}

void TCad_SuporteDepartamentoIntegrantes::Carregar()
{
    const std::unique_ptr<TAbsSQL> funcionarios(FTransaction->GetNewAbsSQL());
    EmTransacao(*FTransaction, [&] {
        funcionarios->SQL().SetText(
            u"select FK_CADASTRO from CADASTRO_FUNCIONARIO where FK_DEPARTAMENTO = :FK_DEPARTAMENTO"_s);
        funcionarios->ParamByName(u"FK_DEPARTAMENTO"_s)
            .SetValue(Departamento().Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->AsVariant());
        funcionarios->ExecQuery();
        QList<Variant> cadastros;
        for (; !funcionarios->Eof(); funcionarios->Next())
            cadastros << funcionarios->FieldByName(u"FK_CADASTRO"_s).AsVariant();
        funcionarios->Close();
        for (const Variant &cadastro : std::as_const(cadastros)) {
            if (!Listado(cadastro))
                IncluirCarregado(cadastro);
        }
    });
}

void TCad_SuporteDepartamentoIntegrantes::Inverter(int pGrauDe, int pGrauPara)
{
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
        TField &grau = *Campo(u"GRAU"_s);
        if (grau.IsNull())
            continue;
        const int atual = grau.AsInteger();
        if (atual != pGrauDe && atual != pGrauPara)
            continue;
        Editar();
        try {
            grau.SetAsInteger(atual == pGrauDe ? pGrauPara : pGrauDe);
            Gravar();
        } catch (...) {
            Cancelar();
            throw;
        }
    }
}

void TCad_SuporteDepartamentoIntegrantes::Validar()
{
    const Variant departamento = Departamento().Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->AsVariant();
    const int grauDepartamento = GrauDoDepartamento();
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
        const Variant doFuncionario = TBaseDadosPadrao::BD()->GetLookup(Campo(u"FK_CADASTRO"_s)->AsVariant(),
            u"FK_CADASTRO"_s, u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s, QString(), nullptr, false);
        if (doFuncionario.IsNull() || doFuncionario.AsInteger() != departamento.AsInteger())
            throw TExceptionValidacao(u"Integrante não cadastrado nesse departamento!"_s);
        if (GrauDe(*Campo(u"GRAU"_s)) > grauDepartamento)
            throw TExceptionValidacao(u"Integrante com o Grau inválido"_s);
    }
}

// ---- query ------------------------------------------------------------------------------------

QString TCns_SuporteDepartamento::RetornaSQL()
{
    return TFiltrosSuporte::Montar(
        u"select SUPORTE_DEPARTAMENTO.*, CADASTRO_DEPARTAMENTO.DESCRICAO from SUPORTE_DEPARTAMENTO\n"
        "inner join CADASTRO_DEPARTAMENTO on (CADASTRO_DEPARTAMENTO.ID = SUPORTE_DEPARTAMENTO.FK_CADASTRO_DEPARTAMENTO)"_s,
        RetornaFiltro(), u"DESCRICAO"_s);
}

QString TCns_SuporteDepartamento::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"SUPORTE_DEPARTAMENTO.ID"_s, ID, TNumericoFiltro::Igual, true);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"CADASTRO_DEPARTAMENTO.DESCRICAO"_s, Descricao);
    if (Status <= 1)
        TPN_DataBase::FiltraNro(
            filtro, u"SUPORTE_DEPARTAMENTO.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_SuporteDepartamento::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Status = kSemStatus;
}

void TCns_SuporteDepartamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Ligar(FQuery->FieldByName(u"STATUS"_s), TTextosSuporte::Status(), TTextosSuporte::kRegras);
}

void TCns_SuporteDepartamento::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
