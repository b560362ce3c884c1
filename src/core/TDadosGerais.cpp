#include "core/TDadosGerais.h"

#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TPN_Versao.h"

namespace {

// The product line whose program keeps the new touch layout. The shared enumerations do
// not single it out among the house's other products; any member other than this
// program's gives the same answer here, since this program's own code is fixed at build.
constexpr TTipoModuloSistema kLinhaPontoDeVenda = TTipoModuloSistema::TpMdlSistTipo_Produto00;

std::unique_ptr<TDadosGerais> &Instancia()
{
    static std::unique_ptr<TDadosGerais> instancia;
    return instancia;
}

} // namespace

TDadosGerais::TDadosGerais(QObject *AOwner)
    : QObject(AOwner)
{
    if (Instancia())
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    FSistema = std::make_unique<TSistemaVO>();
    FEmpresa = std::make_unique<TEmpresaVO>();
    FUsuarioAtual = std::make_unique<TUsuarioVO>();
    FPathTerminalIni = PastaBase + QStringLiteral("TERMINAL.INI");
    FPathDadosPAFIni = PastaBase + QStringLiteral("DadosPAF.ini");
}

TDadosGerais::~TDadosGerais() = default;

void TDadosGerais::INICIALIZAR()
{
    auto sessao = std::make_unique<TDadosGerais>();
    Instancia() = std::move(sessao);
}

TDadosGerais &TDadosGerais::getInstance()
{
    if (!Instancia())
        throw TExceptionErroInterno::CreateErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);
    return *Instancia();
}

void TDadosGerais::SetSistemaTouchNew(bool pValue)
{
    FSistemaTouchNew = TPN_Versao::IsCurrentInternalName(kLinhaPontoDeVenda) && pValue;
}
