#include "customers/tokens/TCad_TokenAcessoRemoto.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TLegendaCodigo.h"
#include "customers/tokens/TFonteToken.h"
#include "customers/tokens/TOtr_GeraToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

#include <QScopeGuard>
#include <QSet>

using namespace Qt::StringLiterals;

const QString TCad_TokenAcessoRemoto::Tabela = u"CADASTRO_TOKEN_ACRMT"_s;

namespace {

const QString kCondicaoCliente = u"STATUS_SISTEMAS = 1 AND CHK_CLIENTE = 'S' AND CHK_SISTEMAS = 'S'"_s;

} // namespace

void TCad_TokenAcessoRemoto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = Tabela;
    FDefTabela.Generator = u"GEN_CADASTRO_TOKEN_ACRMT"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select
        = u"select CTA.*, RC.DESCRICAO LKP_BASE_CENTRAL, CL.FANTASIA LKP_CLIENTE,\n"
          "  RS.SATELITE_ID FK_BASE_SATELITE, RS.SATELITE_DESC LKP_BASE_SATELITE,\n"
          "  USU.NOME LKP_USUARIO\n"
          "from CADASTRO_TOKEN_ACRMT CTA\n"
          "left join CADASTRO CL on CL.ID = CTA.FK_CADASTRO\n"
          "left join REPLICADOR_CENTRAL RC on RC.ID = CTA.FK_BASE_CENTRAL\n"
          "left join SYS_USUARIO USU on USU.ID = CTA.FK_USUARIO\n"
          "left join (select S.FK_REPLICADOR_CENTRAL, S.FK_CADASTRO, max(S.ID) SATELITE_ID,\n"
          "    max(S.DESCRICAO) SATELITE_DESC\n"
          "  from REPLICADOR_SATELITE S group by S.FK_REPLICADOR_CENTRAL, S.FK_CADASTRO) RS\n"
          "  on RS.FK_REPLICADOR_CENTRAL = RC.ID and RS.FK_CADASTRO = CL.ID\n"
          "where CTA.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_CADASTRO"_s, u"LKP_CLIENTE"_s, ftString,
        80, kCondicaoCliente, false, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"REPLICADOR_CENTRAL"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_BASE_CENTRAL"_s,
        u"LKP_BASE_CENTRAL"_s, ftString, 80, {}, false, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_TokenAcessoRemoto::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"FK_BASE_SATELITE"_s, ftInteger);
    FDtSet->FieldDefs().Add(u"LKP_BASE_SATELITE"_s, ftString, 80);
}

void TCad_TokenAcessoRemoto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->AfterEdit = [this](TDataSet *pDataSet) { DataSetAfterEdit(pDataSet); };
    // The record set marks a deleted row through an edit of its own, which is no opening for
    // editing.
    FDtSet->BeforeDelete = [this](TDataSet *) { FExcluindo = true; };
    FDtSet->AfterDelete = [this](TDataSet *) { FExcluindo = false; };
    FDtSet->AfterCancel = [this](TDataSet *) { FExcluindo = false; };
    Campo(u"LKP_CLIENTE"_s)->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
}

bool TCad_TokenAcessoRemoto::Navegando() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

void TCad_TokenAcessoRemoto::DataSetNewRecord(TDataSet *)
{
    Campo(u"TOKEN"_s)->SetAsString(TFonteToken::Novo());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA_CADASTRO"_s)->SetAsDateTime(FDefTabela.DataBase->GetDateTime());
}

void TCad_TokenAcessoRemoto::DataSetBeforePost(TDataSet *)
{
    if (!Navegando() || TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Deleting)
        return;
    TField &descricao = *Campo(u"DESCRICAO"_s);
    if (descricao.AsString().trimmed().isEmpty()) {
        TPN_DataBase::FocarCampo(descricao);
        throw TExceptionValidacao(u"Digite a descrição!"_s);
    }
    if (Campo(u"FK_CADASTRO"_s)->IsNull()) {
        TPN_DataBase::FocarCampo(*Campo(u"FK_CADASTRO"_s));
        throw TExceptionValidacao(u"Selecione o Cliente!"_s);
    }
    SincronizaSistemas();
}

// Internal edits while rows load or are sent leave the items alone.
void TCad_TokenAcessoRemoto::DataSetAfterEdit(TDataSet *)
{
    if (Navegando() && !FExcluindo)
        SincronizaSistemas();
}

void TCad_TokenAcessoRemoto::SetupFieldEvents(TField *Sender)
{
    if (!Navegando() || Sender->FieldName().compare(u"LKP_CLIENTE"_s, Qt::CaseInsensitive) != 0)
        return;
    SincronizaSistemas();
    PreencherBases();
}

// The customer's central base and its satellite there; the first central base when the
// customer has satellites under several.
void TCad_TokenAcessoRemoto::PreencherBases()
{
    TField &central = *Campo(u"FK_BASE_CENTRAL"_s);
    TField &satelite = *Campo(u"FK_BASE_SATELITE"_s);
    TField &nomeSatelite = *Campo(u"LKP_BASE_SATELITE"_s);
    central.Clear();
    satelite.Clear();
    nomeSatelite.SetAsString(QString());
    if (Campo(u"LKP_CLIENTE"_s)->AsString().isEmpty())
        return;
    const QList<Variant> base = FDefTabela.DataBase->GetLookup(Campo(u"FK_CADASTRO"_s)->AsVariant(),
        u"RS.FK_CADASTRO"_s, u"REPLICADOR_SATELITE RS"_s,
        QStringList { u"RS.FK_REPLICADOR_CENTRAL"_s, u"MAX(RS.ID)"_s, u"MAX(RS.DESCRICAO)"_s },
        u"1=1 group by 1"_s, nullptr, false);
    central.SetAsVariant(base.value(0));
    if (base.value(1).IsNullOrEmpty())
        return;
    satelite.SetAsVariant(base.value(1));
    nomeSatelite.SetAsVariant(base.value(2));
}

void TCad_TokenAcessoRemoto::SincronizaSistemas()
{
    auto *item = findChild<TCad_TokenAcessoRemotoItem *>(QString(), Qt::FindDirectChildrenOnly);
    if (!item)
        return;
    TAbsDtSet &itens = *item->DtSet();
    itens.DisableControls();
    const auto religar = qScopeGuard([&itens] { itens.EnableControls(); });
    if (Campo(u"FK_CADASTRO"_s)->IsNull()) {
        while (!itens.IsEmpty())
            item->Excluir();
        return;
    }
    const std::unique_ptr<TAbsQuery> consulta(FTransaction->GetNewAbsQuery());
    EmTransacao(*FTransaction, [&] {
        consulta->SQL().SetText(u"Select * from CADASTRO_SISTEMA where FK_CADASTRO = :CADASTRO"_s);
        consulta->ParamByName(u"CADASTRO"_s).SetValue(Campo(u"FK_CADASTRO"_s)->AsVariant());
        consulta->Open();
        QSet<int> sistemas;
        for (consulta->First(); !consulta->Eof(); consulta->Next()) {
            const int sistema = consulta->FieldByName(u"FK_SISTEMA"_s).AsInteger();
            sistemas.insert(sistema);
            if (itens.Locate(u"FK_SISTEMA"_s, Variant(sistema)))
                continue;
            item->Incluir();
            item->Campo(u"FK_SISTEMA"_s)->SetAsInteger(sistema);
            item->Gravar();
        }
        consulta->Close();
        itens.First();
        while (!itens.Eof()) {
            if (sistemas.contains(itens.FieldByName(u"FK_SISTEMA"_s).AsInteger()))
                itens.Next();
            else
                item->Excluir();
        }
    });
}

void TCad_TokenAcessoRemoto::SendToDB()
{
    TOtr_GeraToken::GravarComTokenUnico(*this, Tabela, [this] { TBaseSistema::SendToDB(); });
}

// ---- items --------------------------------------------------------------------------------------

const QStringList &TCad_TokenAcessoRemotoItem::TextosTipo()
{
    static const QStringList textos { u"Com Acesso"_s, u"Sem Acesso"_s };
    return textos;
}

void TCad_TokenAcessoRemotoItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_TOKEN_ACRMT_IT"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_TOKEN_ACRMT_IT"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"FK_TOKEN"_s, u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_TOKEN"_s;
    FDefTabela.SQL_Select = u"select CTI.*, SIS.DESCRICAO LKP_SISTEMA\n"
                            "from CADASTRO_TOKEN_ACRMT_IT CTI\n"
                            "left join SISTEMA SIS on SIS.ID = CTI.FK_SISTEMA\n"
                            "where CTI.FK_TOKEN = :FK_TOKEN\n"
                            "order by CTI.ID"_s;
    FDefTabela.AddLookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, ftString,
        80, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_TokenAcessoRemotoItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    TField &tipo = *Campo(u"TIPO"_s);
    tipo.OnGetText
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    tipo.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

void TCad_TokenAcessoRemotoItem::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TextosTipo(), *Sender);
}

// The screens offer only the two captions; any other text changes nothing.
void TCad_TokenAcessoRemotoItem::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (const qsizetype posicao = TextosTipo().indexOf(pText); posicao >= 0)
        Sender->SetAsInteger(int(posicao));
}

void TCad_TokenAcessoRemotoItem::DataSetNewRecord(TDataSet *)
{
    Campo(u"TIPO"_s)->SetAsInteger(SemAcesso);
}

// ---- query --------------------------------------------------------------------------------------

QString TCns_TokenAcessoRemoto::Origem() const
{
    return u"select CTA.*, CAD.FANTASIA LKP_CLIENTE\n"
           "from CADASTRO_TOKEN_ACRMT CTA\n"
           "left join CADASTRO CAD on CAD.ID = CTA.FK_CADASTRO"_s;
}

QString TCns_TokenAcessoRemoto::Alias() const
{
    return u"CTA"_s;
}

QString TCns_TokenAcessoRemoto::Ordem() const
{
    return u"CTA.ID"_s;
}
