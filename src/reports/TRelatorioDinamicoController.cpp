#include "reports/TRelatorioDinamicoController.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/EFbError.h"
#include "platform/report/TRptReport.h"
#include "reports/TRelDinamicoExecucao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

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

} // namespace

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
