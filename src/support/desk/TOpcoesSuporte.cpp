#include "support/desk/TOpcoesSuporte.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "customers/TfCad_ClienteAutorizacao.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "shell/IMainForm.h"
#include "shell/TRegistroTelas.h"
#include "support/IClienteSuporte.h"
#include "support/calls/TfCad_ChamadoTecnico.h"
#include "support/customer/TfCad_EmpresasGrupoSuporte.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "support/history/TFCns_HistoricoNovoSuporte.h"
#include "support/history/TFCns_SuporteConsulta.h"
#include "support/tickets/TfCad_SuporteEvento.h"

#include <QMenu>

#include <optional>

using namespace Qt::StringLiterals;

namespace TOpcoesSuporte {

namespace {

const QString kClienteSuporte = u"TfCad_ClienteSuporte"_s;

// The customer screen positioned on pCliente, once the main window has it open.
void ClienteSuporte(int pCliente, bool pAgenda)
{
    AbrirTela(kClienteSuporte);
    auto *tela = dynamic_cast<IClienteSuporte *>(TRegistroTelas::Instancia(kClienteSuporte));
    if (!tela)
        return;
    if (pAgenda)
        tela->GetClienteAgenda(pCliente);
    else
        tela->GetCliente(pCliente);
}

// The kind of ticket of the desk or attendance window that asks.
TSuporteTipo TipoDaTela(QWidget *pTela)
{
    if (const auto *mesa = qobject_cast<TfCad_NovoSuporte *>(pTela))
        return mesa->SuporteTipo();
    if (const auto *janela = qobject_cast<TfCad_NovoSuporteMultiplo *>(pTela))
        return janela->SuporteTipo();
    return TSuporteTipo::SupTp_Suporte;
}

// The group view on pGrupo, once the main window has it open.
void GrupoEmpresa(int pGrupo)
{
    const QString classe = u"TfCad_EmpresasGrupoSuporte"_s;
    AbrirTela(classe);
    if (auto *tela = qobject_cast<TfCad_EmpresasGrupoSuporte *>(TRegistroTelas::Instancia(classe)))
        tela->GetGrupo(pGrupo);
}

void ExigirCliente(int pCliente)
{
    if (pCliente == 0)
        throw TExceptionValidacao(u"Selecione um suporte!"_s);
}

} // namespace

QMenu *CriarMenu(QWidget *pDono, const std::function<void(TOpcao)> &pAcao)
{
    static const std::pair<const char *, TOpcao> itens[] = {
        { "Chamado Técnico - BUG  [Ctrl + B]", TOpcao::ChamadoBug },
        { "Chamado Técnico - Sugestão  [Ctrl + S]", TOpcao::ChamadoSugestao },
        { "Eventos  [Ctrl + E]", TOpcao::Eventos },
        { "Agendar Contato", TOpcao::AgendarContato },
        { "Cadastro do Cliente", TOpcao::CadastroCliente },
        { "Mostrar Grupo de Empresa", TOpcao::GrupoEmpresa },
        { "Autorização", TOpcao::Autorizacao },
        { "Histórico [F4]", TOpcao::Historico },
        { "Consulta", TOpcao::Consulta },
    };
    auto *menu = new QMenu(pDono);
    menu->setObjectName(u"PopMen_Opcoes"_s);
    for (const auto &[texto, opcao] : itens) {
        QAction *acao = menu->addAction(QString::fromUtf8(texto));
        acao->setObjectName(u"MnItem_"_s + QString::number(int(opcao)));
        QObject::connect(acao, &QAction::triggered, pDono, [pAcao, opcao] { pAcao(opcao); });
    }
    return menu;
}

void Executar(TOpcao pOpcao, int pCliente, QWidget *pTela)
{
    switch (pOpcao) {
    case TOpcao::ChamadoBug:
        TfCad_ChamadoTecnico::Abrir(pTela, TChamadoTecnicoTipo::TChTcnTp_Bug);
        return;
    case TOpcao::ChamadoSugestao:
        TfCad_ChamadoTecnico::Abrir(pTela, TChamadoTecnicoTipo::TChTcnTp_Sugestao);
        return;
    case TOpcao::Eventos:
        TfCad_SuporteEvento::Abrir(pTela);
        return;
    case TOpcao::AgendarContato:
    case TOpcao::CadastroCliente:
        ExigirCliente(pCliente);
        ClienteSuporte(pCliente, pOpcao == TOpcao::AgendarContato);
        return;
    case TOpcao::GrupoEmpresa:
        if (const int grupo = pCliente != 0 ? GrupoDoCliente(pCliente) : 0; grupo != 0)
            GrupoEmpresa(grupo);
        return;
    case TOpcao::Autorizacao:
        ExigirCliente(pCliente);
        TfCad_ClienteAutorizacao::Abrir(pCliente, pTela);
        return;
    case TOpcao::Historico:
        TCns_HistoricoNovoSuporteShowModal::Execute();
        return;
    case TOpcao::Consulta:
        TFCns_SuporteConsulta::Abrir(pTela, TipoDaTela(pTela));
        return;
    }
}

void AbrirTela(const QString &pFormClass)
{
    if (IMainForm *principal = MainFormInterface()) {
        principal->ShowForm(pFormClass);
        return;
    }
    if (TRegistroTelas::Registrada(pFormClass))
        TRegistroTelas::Abrir(pFormClass);
    else
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(pFormClass));
}

int GrupoDoCliente(int pCliente)
{
    const Variant grupo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pCliente), u"ID"_s, u"CADASTRO"_s, u"FK_CADASTRO_GRUPO"_s, QString(), nullptr, false);
    return grupo.IsNullOrEmpty() ? 0 : grupo.AsInteger();
}

bool Atalho(quint16 &Key, Qt::KeyboardModifiers Shift, const std::function<void(TOpcao)> &pAcao)
{
    std::optional<TOpcao> opcao;
    if (Key == TPNTeclado::VK_F4 && !Shift.testFlag(Qt::AltModifier))
        opcao = TOpcao::Historico;
    else if (Shift.testFlag(Qt::ControlModifier)) {
        const std::pair<quint16, TOpcao> atalhos[]
            = { { 'B', TOpcao::ChamadoBug }, { 'S', TOpcao::ChamadoSugestao }, { 'E', TOpcao::Eventos } };
        for (const auto &[tecla, doAtalho] : atalhos)
            if (Key == tecla)
                opcao = doAtalho;
    }
    if (!opcao)
        return false;
    Key = 0;
    pAcao(*opcao);
    return true;
}

bool TeclaDeBotao(quint16 &Key, std::initializer_list<std::pair<quint16, TPNButton *>> pBotoes)
{
    for (const auto &[tecla, botao] : pBotoes)
        if (Key == tecla) {
            Key = 0;
            if (botao->isEnabled() && botao->isVisible())
                botao->click();
            return true;
        }
    return false;
}

} // namespace TOpcoesSuporte
