#include "customers/tokens/TCad_TokenPix.h"

#include "core/TExceptions.h"
#include "customers/TLegendaCodigo.h"
#include "customers/TOtr_NegAtivarCadastro.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "integrations/TOtr_ApiPix.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QString kCondicaoEmpresa = u"FISICA_JURIDICA = 'J' and STATUS = 1"_s;
const QString kErroEnviar = u"Ocorreu um erro ao enviar o cliente!"_s;
const QString kErroAtualizar = u"Ocorreu um erro ao atualizar o cliente!"_s;
const QString kQuebra = u"\r\n"_s;

} // namespace

const QStringList &TCad_TokenPix::TextosStatus()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

void TCad_TokenPix::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"SYS_USER_SERVICE"_s;
    FDefTabela.Generator = u"GEN_SYS_USER_SERVICE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select = u"select sys.*, CAD.FANTASIA LKP_CLIENTE, CAD.CNPJ_CPF LKP_CNPJ\n"
                            "from SYS_USER_SERVICE sys\n"
                            "inner join CADASTRO CAD on CAD.ID = sys.FK_EMPRESA\n"
                            "where sys.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_EMPRESA"_s, u"LKP_CLIENTE"_s, ftString,
        80, kCondicaoEmpresa, false, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"CNPJ_CPF"_s, u"FK_EMPRESA"_s, u"LKP_CNPJ"_s, ftString, 80,
        kCondicaoEmpresa, false, TTipoLookup::TpLk_Generico);
}

void TCad_TokenPix::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField &status = *Campo(u"STATUS"_s);
    status.OnGetText
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    status.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    FApiPix = new TOtr_ApiPix(this);
}

void TCad_TokenPix::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TextosStatus(), *Sender);
}

// The choice offers only its captions; any other text changes nothing.
void TCad_TokenPix::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty())
        Sender->Clear();
    else if (const qsizetype posicao = TextosStatus().indexOf(pText); posicao >= 0)
        Sender->SetAsInteger(int(posicao));
}

void TCad_TokenPix::DataSetNewRecord(TDataSet *)
{
    Campo(u"SERVICO"_s)->SetAsInteger(kServicoPix);
    for (const QString &nome : { u"STATUS"_s, u"UUID"_s, u"TOKEN"_s })
        Campo(nome)->Clear();
}

bool TCad_TokenPix::Inserindo() const
{
    return FDtSet->State() == dsInsert
        || TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Inserting;
}

void TCad_TokenPix::DataSetBeforePost(TDataSet *)
{
    if (FGuardandoCliente || FDtSet->Status() != DtSetSt_Browsing
        || TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Deleting)
        return;
    const TField &empresa = *Campo(u"FK_EMPRESA"_s);
    if (empresa.IsNull())
        throw TExceptionValidacao(u"Informe o cliente!"_s);
    if (TOtr_NegAtivarCadastro::CadastroNegativado(empresa.AsInteger()))
        throw TExceptionValidacao(u"Cliente negativado!"_s);
    if (Inserindo()) {
        const Variant registros = FDefTabela.DataBase->GetLookup(Variant(empresa.AsInteger()),
            u"FK_EMPRESA"_s, u"SYS_USER_SERVICE"_s, u"count(*)"_s, u"SERVICO = 6"_s, nullptr, false);
        if (!registros.IsNullOrEmpty() && registros.AsInteger() > 0)
            throw TExceptionValidacao(u"Cliente já cadastrado em um serviço PIX!"_s);
    }
}

// The service is told inside the write: the row is written first, which refuses a row another
// workstation changed since it was read and holds it until the commit; then the service is
// called, and the pair it issued is written in the same transaction, committed only after it
// answered. A refused row or a refusing service leaves both sides as they were.
void TCad_TokenPix::SendToDB()
{
    const std::optional<TEnvioPix> envio = EnvioPendente();
    const TNotifyEvent depois = FOnAfterSendDB;
    std::optional<TClientePix> aceito;
    FOnAfterSendDB = [&](TBaseSistema *Sender) {
        if (envio)
            aceito = EnviaServicoPix(*envio);
        if (aceito) {
            GuardarCliente(*aceito);
            FDtSet->SendToDB();
        }
        if (depois)
            depois(Sender);
    };
    try {
        TBaseSistema::SendToDB();
    } catch (...) {
        FOnAfterSendDB = depois;
        if (aceito)
            GuardarCliente(*aceito);
        throw;
    }
    FOnAfterSendDB = depois;
}

// The row to tell the service about, read before the write marks it sent.
std::optional<TCad_TokenPix::TEnvioPix> TCad_TokenPix::EnvioPendente()
{
    if (FDtSet->IsEmpty())
        return std::nullopt;
    FDtSet->First();
    const TRegStatus estado = TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger());
    if (estado != RegSt_Inserting && estado != RegSt_Editing)
        return std::nullopt;
    const TField &status = *Campo(u"STATUS"_s);
    const TField &uuid = *Campo(u"UUID"_s);
    return TEnvioPix { Campo(u"LKP_CNPJ"_s)->AsString(), !status.IsNull() && status.AsInteger() == 0,
        uuid.IsNull() ? QString() : uuid.AsString(), estado == RegSt_Inserting };
}

// A registration the service accepted keeps its id and key in the record, so that saving
// again after a failed write updates that client rather than registering a second one.
void TCad_TokenPix::GuardarCliente(const TClientePix &pCliente)
{
    FDtSet->First();
    FGuardandoCliente = true;
    const auto fim = qScopeGuard([this] { FGuardandoCliente = false; });
    FDtSet->Edit();
    Campo(u"UUID"_s)->SetAsString(pCliente.ID);
    Campo(u"TOKEN"_s)->SetAsString(pCliente.Chave);
    FDtSet->Post();
}

TCad_TokenPix::TClientePix TCad_TokenPix::Registrar(const TEnvioPix &pEnvio)
{
    TClientePix cliente;
    if (!FApiPix->EnviarCliente(pEnvio.Cnpj, pEnvio.Ativo, cliente.ID, cliente.Chave))
        throw TExceptionValidacao(kErroEnviar + kQuebra + FApiPix->Erro());
    return cliente;
}

// A new registration whose client the service already accepted (its write failed afterwards)
// updates that client, as an edit does. The pair of a new registration, none for an update.
std::optional<TCad_TokenPix::TClientePix> TCad_TokenPix::EnviaServicoPix(const TEnvioPix &pEnvio)
{
    if (pEnvio.Novo && pEnvio.Uuid.isEmpty())
        return Registrar(pEnvio);
    if (FApiPix->AtualizarCliente(pEnvio.Uuid, pEnvio.Cnpj, pEnvio.Ativo))
        return std::nullopt;
    // The service no longer knows the client: it is registered anew.
    if (FApiPix->Erro().contains(u"not found in"_s, Qt::CaseInsensitive))
        return Registrar(pEnvio);
    throw TExceptionValidacao(kErroAtualizar + kQuebra + FApiPix->Erro());
}

bool TCad_TokenPix::ConsultaStatusServidor()
{
    return FApiPix->ConsultaStatusServidor();
}

// ---- query --------------------------------------------------------------------------------------

QString TCns_TokenPix::RetornaSQL()
{
    return u"select sys.*, CAD.FANTASIA LKP_CLIENTE\n"
           "from SYS_USER_SERVICE sys\n"
           "inner join CADASTRO cad on cad.ID = sys.FK_EMPRESA\n"
           "where "_s
        + RetornaFiltro() + u"\norder by sys.ID"_s;
}

QString TCns_TokenPix::RetornaFiltro()
{
    QString filtro;
    TPN_DataBase::Filtro(filtro, u"sys.SERVICO = 6"_s, true);
    if (Cliente != 0)
        TPN_DataBase::Filtro(filtro, u"cad.ID = :PCLIENTE"_s, true);
    if (GrupoEmpresa != 0)
        TPN_DataBase::Filtro(filtro, u"cad.FK_CADASTRO_GRUPO = :PGRUPO"_s, true);
    if (Status != -1)
        TPN_DataBase::Filtro(filtro, u"sys.STATUS = :PSTATUS"_s, true);
    return filtro;
}

void TCns_TokenPix::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList usados = pQuery.ParamNames();
    const std::pair<const char *, int> valores[]
        = { { "PCLIENTE", Cliente }, { "PGRUPO", GrupoEmpresa }, { "PSTATUS", Status } };
    for (const auto &[nome, valor] : valores)
        if (usados.contains(QString::fromLatin1(nome)))
            pQuery.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
}

void TCns_TokenPix::LimpaFiltro()
{
    Cliente = 0;
    GrupoEmpresa = 0;
    Status = -1;
}

void TCns_TokenPix::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"STATUS"_s).OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
        DataSetOnGetText(Sender, pText, pDisplay);
    };
}

void TCns_TokenPix::DataSetOnGetText(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TCad_TokenPix::TextosStatus(), *Sender);
}
