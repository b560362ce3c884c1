#include "reports/TRelatorioDinamicoController.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/EFbError.h"
#include "reportengine/TRptReport.h"
#include "reports/TRelDinamicoExecucao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

namespace {

const QString kInicioErroConexao = QStringLiteral("Não foi possivel se conectar!") + QLatin1Char('\r');

void Encerrar(TAbsTransaction *pTransacao) noexcept
{
    try {
        while (pTransacao && pTransacao->InTransaction())
            pTransacao->Rollback();
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, QStringLiteral("TRelatorioDinamicoController"));
    }
}

// The columns every write of a layout row carries, FK_CLIENTE after them when the installation
// is the house's own.
const QStringList kColunasItem { QStringLiteral("DELETADO"), QStringLiteral("FK_SYS_RELATORIO_PASTA"),
    QStringLiteral("TAMANHO"), QStringLiteral("TIPO"), QStringLiteral("MODIFICADO"),
    QStringLiteral("DESCRICAO"), QStringLiteral("LAYOUT"), QStringLiteral("MODELO") };

QList<Variant> ValoresItem(const TRelatorioItem &pItem, bool pComCliente)
{
    QList<Variant> valores { pItem.DELETADO, pItem.FK_SYS_RELATORIO_PASTA, pItem.TAMANHO, pItem.TIPO,
        pItem.MODIFICADO, Variant(pItem.DESCRICAO), Variant(pItem.LAYOUT), pItem.MODELO };
    if (pComCliente)
        valores << pItem.FK_CLIENTE;
    for (Variant &valor : valores)
        if (valor.IsNullOrEmpty())
            valor = Variant::Null();
    return valores;
}

TRelatorioItem LerItem(const TAbsQuery &pConsulta, bool pComLayout)
{
    TRelatorioItem item;
    item.ID = pConsulta.FieldByName(QStringLiteral("ID")).AsVariant();
    item.OldID = item.ID.AsInteger();
    item.FK_SYS_RELATORIO_PASTA = pConsulta.FieldByName(QStringLiteral("FK_SYS_RELATORIO_PASTA")).AsVariant();
    item.DESCRICAO = pConsulta.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    item.TAMANHO = pConsulta.FieldByName(QStringLiteral("TAMANHO")).AsVariant();
    item.TIPO = pConsulta.FieldByName(QStringLiteral("TIPO")).AsVariant();
    item.MODIFICADO = pConsulta.FieldByName(QStringLiteral("MODIFICADO")).AsVariant();
    item.ModificadoLido = item.MODIFICADO;
    item.DELETADO = pConsulta.FieldByName(QStringLiteral("DELETADO")).AsVariant();
    item.MODELO = pConsulta.FieldByName(QStringLiteral("MODELO")).AsVariant();
    item.FK_CLIENTE = pConsulta.FieldByName(QStringLiteral("FK_CLIENTE")).AsVariant();
    if (pComLayout)
        item.LAYOUT = pConsulta.FieldByName(QStringLiteral("LAYOUT")).AsBytes();
    return item;
}

// A stamp later than pAnterior, so that a write is always seen as one.
Variant NovoCarimbo(const Variant &pAnterior)
{
    const TDateTime agora = Rtl::Now();
    if (pAnterior.IsNullOrEmpty() || agora > pAnterior.AsFloat())
        return Variant(agora);
    return Variant(pAnterior.AsFloat() + 1.0 / Rtl::MSecsPerDay);
}

} // namespace

const QString TRelatorioDinamicoController::kChaveIdCliente = QStringLiteral("ID_CLIENTE_INSTALACAO");

bool TConexaoTextos::Completa() const
{
    return !IP.trimmed().isEmpty() && !Alias.trimmed().isEmpty() && !User.trimmed().isEmpty()
        && !Senha.trimmed().isEmpty();
}

TRelatorioDinamicoController::TRelatorioDinamicoController(
    QObject *AOwner, const TConexaoTextos &pLayout, const TConexaoTextos &pDados)
    : QObject(AOwner)
{
    TConexao layout = TBaseDadosPadrao::BD()->UltimaConexao();
    layout.User = layout.User.toLower();
    if (pLayout.Completa())
        layout = ConexaoExplicita(pLayout);
    FDatabase = Conectar(layout, pLayout.Completa());
    FDataBasePadrao = Conectar(pDados.Completa() ? ConexaoExplicita(pDados) : layout, pDados.Completa());
    CriarTransacoes();
}

TRelatorioDinamicoController::TRelatorioDinamicoController(
    QObject *AOwner, bool pReadOnly, const TConexaoTextos &pLayout, const TConexaoTextos &pDados)
    : TRelatorioDinamicoController(AOwner, pLayout, pDados)
{
    FReadOnly = pReadOnly;
    FIdCliente = TInstallSettings::Get(kChaveIdCliente, QStringLiteral("1")).toInt();
    if (FReadOnly)
        return;
    FTransacaoLayout = FDatabase->GetNewAbsTransaction();
    // The database's triggers see the user who designs.
    FDatabase->SetUserContexto();
}

TRelatorioDinamicoController::TRelatorioDinamicoController(QObject *AOwner, const TConexao &pConexao)
    : QObject(AOwner)
{
    TConexao conexao = pConexao;
    conexao.User = conexao.User.toLower();
    FDatabase = Conectar(conexao, false);
    FDataBasePadrao = Conectar(conexao, false);
    CriarTransacoes();
}

void TRelatorioDinamicoController::CriarTransacoes()
{
    FTransaction = FDataBasePadrao->GetNewAbsTransaction();
    FTransactionLeitura = FDataBasePadrao->GetNewAbsTransactionReadOnly();
}

TRelatorioDinamicoController::~TRelatorioDinamicoController()
{
    FExecucao.reset();
    Encerrar(FTransaction);
    Encerrar(FTransactionLeitura);
    Encerrar(FTransacaoLayout);
    FDataBasePadrao->Desconectar(true);
    FDatabase->Desconectar(true);
}

TConexao TRelatorioDinamicoController::ConexaoExplicita(const TConexaoTextos &pTextos)
{
    TConexao conexao;
    conexao.IP = pTextos.IP;
    conexao.Alias = pTextos.Alias;
    conexao.User = pTextos.User.toLower();
    conexao.Senha = pTextos.Senha;
    conexao.CharSet = QStringLiteral("WIN1252");
    return conexao;
}

// An explicit connection's failure always says it could not connect; the default one's only
// for a refused login, which the data layer already words.
std::unique_ptr<TAbsDataBase> TRelatorioDinamicoController::Conectar(
    const TConexao &pConexao, bool pExplicita)
{
    auto base = std::make_unique<TAbsDataBase>(nullptr);
    try {
        if (!base->Conectar(pConexao))
            throw EFbError(QStringLiteral("O banco de dados não respondeu."), {});
    } catch (const EFbError &E) {
        if (!pExplicita)
            throw;
        if (E.IsLoginError())
            throw EFbError(
                kInicioErroConexao + QStringLiteral("Usuario ou senha do banco de dados invalida!"),
                E.Codes());
        throw EFbError(kInicioErroConexao + QStringLiteral("Ocorrendo o seguinte erro:") + QLatin1Char('\r')
                + E.Message(),
            E.Codes(), E.Arguments());
    }
    return base;
}

void TRelatorioDinamicoController::CarregarLayout(int pRelatorioItemID)
{
    FExecucao = TRelDinamicoExecucao::Carregar(*FDatabase, pRelatorioItemID);
}

void TRelatorioDinamicoController::CarregarLayout(const QByteArray &pLayout, const QString &pDescricao)
{
    FExecucao = TRelDinamicoExecucao::DoLayout(pLayout, pDescricao);
}

TRelDinamicoExecucao &TRelatorioDinamicoController::Execucao() const
{
    if (!FExecucao)
        throw TExceptionErroInterno(QStringLiteral("Nenhum layout foi carregado."));
    return *FExecucao;
}

TRptReport &TRelatorioDinamicoController::Report() const
{
    return Execucao().Report();
}

void TRelatorioDinamicoController::AbrirDados(const TOnBeforeExecute &pOnBeforeExecute)
{
    if (pOnBeforeExecute) {
        FTransaction->StartTransaction();
        try {
            pOnBeforeExecute(*FTransaction);
            FTransaction->Commit();
        } catch (...) {
            FTransaction->Rollback();
            throw;
        }
    }
    Execucao().AbrirDados(*FDataBasePadrao, *FTransactionLeitura);
}

void TRelatorioDinamicoController::Imprimir(TRptDevice &pDevice, const TOnBeforeExecute &pOnBeforeExecute)
{
    AbrirDados(pOnBeforeExecute);
    Report().Print(pDevice);
}

void TRelatorioDinamicoController::ExigirDesigner() const
{
    if (FReadOnly)
        throw TExceptionErroInterno(QStringLiteral("O controlador de layouts está no modo somente leitura."));
}

TAbsTransaction &TRelatorioDinamicoController::TransacaoLayout()
{
    ExigirDesigner();
    if (!FTransacaoLayout->InTransaction())
        FTransacaoLayout->StartTransaction();
    return *FTransacaoLayout;
}

void TRelatorioDinamicoController::Commit()
{
    ExigirDesigner();
    while (FTransacaoLayout->InTransaction())
        FTransacaoLayout->Commit();
    FDatabase->CacheInvalidate(QStringLiteral("SYS_RELATORIO"));
}

void TRelatorioDinamicoController::Executar(const QString &pSql, const QList<Variant> &pValores)
{
    FDatabase->ExecuteSQL(&TransacaoLayout(), pSql, pValores);
}

QList<TRelatorioPasta> TRelatorioDinamicoController::Pastas()
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(FDatabase.get());
    consulta.SetAbsTransaction(&TransacaoLayout());
    consulta.SQL().SetText(
        QStringLiteral("select ID, DESCRICAO, PARENT_ID from SYS_RELATORIO_PASTA order by DESCRICAO, ID"));
    consulta.Open();
    QList<TRelatorioPasta> pastas;
    for (; !consulta.Eof(); consulta.Next())
        pastas.append({ consulta.FieldByName(QStringLiteral("ID")).AsVariant(),
            consulta.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
            consulta.FieldByName(QStringLiteral("PARENT_ID")).AsInteger() });
    return pastas;
}

QList<TRelatorioItem> TRelatorioDinamicoController::Itens()
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(FDatabase.get());
    consulta.SetAbsTransaction(&TransacaoLayout());
    consulta.SQL().SetText(QStringLiteral("select ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, "
                                          "MODIFICADO, DELETADO, MODELO, FK_CLIENTE from SYS_RELATORIO_ITEM "
                                          "order by DESCRICAO, ID"));
    consulta.Open();
    QList<TRelatorioItem> itens;
    for (; !consulta.Eof(); consulta.Next())
        itens.append(LerItem(consulta, false));
    return itens;
}

TRelatorioItem TRelatorioDinamicoController::Item(int pID)
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(FDatabase.get());
    consulta.SetAbsTransaction(&TransacaoLayout());
    consulta.SQL().SetText(QStringLiteral("select * from SYS_RELATORIO_ITEM where ID = :ID"));
    consulta.ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
    consulta.Open();
    if (consulta.IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Relatorio não encontrado"));
    FItemAtualID = pID;
    return LerItem(consulta, true);
}

void TRelatorioDinamicoController::PostPasta(TRelatorioPasta &pPasta)
{
    ExigirDesigner();
    const bool nova = pPasta.ID.IsNullOrEmpty();
    if (OnBeforePostPasta)
        OnBeforePostPasta(pPasta);
    if (pPasta.ID.IsNullOrEmpty())
        throw TExceptionErroInterno(QStringLiteral("A pasta não recebeu um ID."));
    if (nova)
        Executar(
            QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (?, ?, ?)"),
            { pPasta.ID, Variant(pPasta.DESCRICAO), Variant(pPasta.PARENT_ID) });
    else
        Executar(QStringLiteral("update SYS_RELATORIO_PASTA set DESCRICAO = ?, PARENT_ID = ? where ID = ?"),
            { Variant(pPasta.DESCRICAO), Variant(pPasta.PARENT_ID), pPasta.ID });
}

void TRelatorioDinamicoController::PostItem(TRelatorioItem &pItem)
{
    ExigirDesigner();
    if (OnBeforePostItem)
        OnBeforePostItem(pItem);
    if (pItem.ID.IsNullOrEmpty())
        throw TExceptionErroInterno(QStringLiteral("O layout não recebeu um ID."));
    const bool comCliente = FIdCliente == 1;
    QStringList colunas = kColunasItem;
    if (comCliente)
        colunas << QStringLiteral("FK_CLIENTE");
    if (!pItem.Novo())
        ExigirSemAlteracao(pItem);
    pItem.MODIFICADO = NovoCarimbo(pItem.ModificadoLido);
    QList<Variant> valores = ValoresItem(pItem, comCliente);
    if (pItem.Novo()) {
        valores.prepend(pItem.ID);
        Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, %1) values (?%2)")
                     .arg(colunas.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(colunas.size())),
            valores);
    } else {
        valores << Variant(pItem.OldID);
        Executar(QStringLiteral("update SYS_RELATORIO_ITEM set %1 = ? where ID = ?")
                     .arg(colunas.join(QStringLiteral(" = ?, "))),
            valores);
        // The key of a stored row stays what it was.
        pItem.ID = Variant(pItem.OldID);
    }
    pItem.OldID = pItem.ID.AsInteger();
    // The database may stamp the row with its own clock: the next write compares what is stored.
    pItem.MODIFICADO = ModificadoGravado(pItem.OldID);
    pItem.ModificadoLido = pItem.MODIFICADO;
    FItemAtualID = pItem.OldID;
}

Variant TRelatorioDinamicoController::ModificadoGravado(int pID)
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(FDatabase.get());
    consulta.SetAbsTransaction(&TransacaoLayout());
    consulta.SQL().SetText(QStringLiteral("select MODIFICADO from SYS_RELATORIO_ITEM where ID = :ID"));
    consulta.ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
    consulta.Open();
    return consulta.FieldByName(QStringLiteral("MODIFICADO")).AsVariant();
}

QString TRelatorioDinamicoController::MensagemLayoutAlterado(const QString &pDescricao)
{
    return QStringLiteral("O layout \"%1\" foi alterado ou excluído em outra estação depois de aberto. "
                          "Nada foi gravado: abra o layout novamente para ver o que está gravado.")
        .arg(pDescricao);
}

void TRelatorioDinamicoController::ExigirSemAlteracao(const TRelatorioItem &pItem)
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(FDatabase.get());
    consulta.SetAbsTransaction(&TransacaoLayout());
    consulta.SQL().SetText(
        QStringLiteral("select MODIFICADO from SYS_RELATORIO_ITEM where ID = :ID with lock"));
    consulta.ParamByName(QStringLiteral("ID")).SetAsInteger(pItem.OldID);
    try {
        consulta.Open();
    } catch (const EFbError &E) {
        if (E.IsWriteConflict())
            throw TExceptionRegistroAlterado(MensagemLayoutAlterado(pItem.DESCRICAO));
        throw;
    }
    const bool igual = !consulta.IsEmpty() && [&] {
        const Variant gravado = consulta.FieldByName(QStringLiteral("MODIFICADO")).AsVariant();
        if (gravado.IsNullOrEmpty() || pItem.ModificadoLido.IsNullOrEmpty())
            return gravado.IsNullOrEmpty() && pItem.ModificadoLido.IsNullOrEmpty();
        return gravado.AsFloat() == pItem.ModificadoLido.AsFloat();
    }();
    if (!igual)
        throw TExceptionRegistroAlterado(MensagemLayoutAlterado(pItem.DESCRICAO));
}

void TRelatorioDinamicoController::DeletePasta(int pID)
{
    ExigirDesigner();
    Executar(QStringLiteral("delete from SYS_RELATORIO_PASTA where ID = ?"), { Variant(pID) });
}

void TRelatorioDinamicoController::DeleteItem(int pID)
{
    ExigirDesigner();
    Executar(QStringLiteral("delete from SYS_RELATORIO_ITEM where ID = ?"), { Variant(pID) });
    if (FItemAtualID == pID)
        FItemAtualID = 0;
}
