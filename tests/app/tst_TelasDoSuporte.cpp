// The support set-up screens open from their main-menu entries once the program has started:
// "Cadastro" > "Suporte" > "Departamento" and "Tag", "Cadastro" > "Eventos", offscreen on a
// fresh database, each without a warning. The remote-access token screens under "Suporte" >
// "Token" > "Acesso Remoto" open the same way, and so does the support customer screen under
// "Cadastro" > "Clientes", the customer notices under "Outros", the customer reports under
// "Relatórios", the layout list, history and export under "Desenvolvimento" > "Relatórios
// Dinâmicos", the release and the customer update of layouts under "Teste" and the copy of
// reports under "Análise de Requisitos".

#include "../data/tst_TAbsHelpers.h"

#include "access/TPN_Mensagem.h"
#include "app/TInicializarFramework.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "widgets/TPNForm.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The main menu's entries as the controller registers them: path to screen class.
class TMenusGravados : public IMainFormMenus {
public:
    void CriarDivisoria(const QStringList &) override { }
    void CriarMenu(const QStringList &, const QString &, bool) override { }
    void CriarMenu(const QStringList &pCaminho, const QString &pFormClass, const QString &, bool) override
    {
        Telas.insert(pCaminho.join(u'>'), pFormClass);
    }
    void SetMenuItens() override { }
    QWidget *getFaturaVencida() override { return nullptr; }
    QWidget *getFaturaAberta() override { return nullptr; }
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    TRecMenu &getRecMenu() override { return FEntradas; }
    void PreencheTelasMaisAcessadas() override { }
    void ShowPedido(int) override { }
    void ShowForm(QPointer<QObject> &, const QString &) override { }

    QHash<QString, QString> Telas;

private:
    TRecMenu FEntradas;
};

class TelasDoSuporte : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FRaiz = new QTemporaryDir();
        qputenv("CALDRIX_ROOT", FRaiz->path().toUtf8());
        InicializarFramework();
    }
    static void TearDownTestSuite()
    {
        delete FRaiz;
        FRaiz = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(
            TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), TestSupport::TestDatabase::NewDatabase()));
        TDadosGerais::getInstance().UsuarioAtual().ID = 1;
        // The administrator, whom no screen refuses as it opens.
        GSysCfg().Usuario(1).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Dialogos << pDialogo.Caption(); });
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    QStringList Dialogos;
    static QTemporaryDir *FRaiz;
};

QTemporaryDir *TelasDoSuporte::FRaiz = nullptr;

TEST_F(TelasDoSuporte, EachMenuEntryOpensItsScreen)
{
    TMenusGravados menus;
    TOtr_MainController::getInstance()->SetMenus(&menus);
    struct TCaso {
        const char *Caminho;
        const char *Classe;
        const char *Caption;
        bool RegisterForm;
    };
    const TCaso casos[] = {
        { "Cadastro>Suporte>Departamento", "TfCad_SuporteDepartamento", "Departamentos de Suporte", true },
        { "Cadastro>Suporte>Tag", "TfCad_SuporteTag", "Cadastro de Tag de Suporte", false },
        { "Cadastro>Eventos", "TfCad_Evento", "Cadastro de Eventos", true },
        { "Cadastro>Clientes", "TfCad_ClienteSuporte", "Cadastro de Cliente", true },
        { "Suporte>Token>Acesso Remoto>Cadastro de Código de Liberação", "TfCad_TokenAcessoRemoto",
            "Acesso Remoto - Cadastro de Código de Liberação", false },
        { "Suporte>Token>Acesso Remoto>Consulta de Código de Liberação", "TfCns_TokenAcessoRemoto",
            "Acesso Remoto - Consulta de Código de Liberação", false },
        { "Suporte>Token>Kiosk>Cadastro de Código de Liberação", "TfCad_TokenKiosk",
            "Cadastro de Token Kiosk", false },
        { "Suporte>Token>Mobile Ponto>Cadastro de Token", "TfCad_TokenMobilePonto", "Token Mobile Ponto",
            false },
        { "Suporte>Suporte>Atendimentos", "TfCad_NovoSuporte", "Atendimento de Suporte", false },
        { "Suporte>Suporte>Suporte Interno", "TFCad_NovoSuporteInterno", "Suporte Interno", false },
        { "Suporte>Suporte Externo>Suporte Externo", "TFCad_NovoSuporteExterno", "Suporte Externo", false },
        { "Suporte>Tarefa>Tarefas de Suporte", "TFCad_NovoTarefaInterna", "Tarefas Internas", false },
        { "Suporte>Tarefa>Solicitação de Tarefas Suporte", "TfCad_TarefaSuporte",
            "Solicitação de Tarefas Suporte", false },
        { "Suporte>Tarefa>Executar Tarefas", "TfOtr_ExecutarTarefa", "Execução de Tarefas de Suporte",
            false },
        { "Suporte>Tarefa>Consultar Tarefas", "TfCns_TarefaSuporte", "Consulta de Tarefas Suporte", false },
        { "Suporte>Suporte>Acompanhamento", "TfCad_Acompanhamento", "Acompanhamento", false },
        { "Suporte>Token>Mobile>Cadastro de Código de Liberação", "TfCad_TokenMobile",
            "Mobile - Cadastro de Código de Liberação", false },
        { "Suporte>Token>Mobile>Consulta de Código de Liberação", "TfCns_TokenMobile",
            "Mobile - Consulta de Código de Liberação", false },
        { "Suporte>Token>Pix>Cadastro de Token", "TfCad_TokenPix", "Token Pix", false },
        { "Suporte>Suporte Externo>Agendar Suporte Externo", "TfCad_AgendaSuporteExterno",
            "Agendar Suporte Externo", false },
        { "Suporte>Suporte Externo>Confirmar Suporte Externo", "TfOtr_ConfirmaSuporteExterno",
            "Confirmação de Suporte Externo", false },
        { "Suporte>Suporte Externo>Executar Suporte Externo", "TfOtr_ExecutarSuporteExterno",
            "Meus Suportes Externos", false },
        { "Suporte>Suporte Externo>Ordem de Servico", "TFCad_NovoSuporteExternoManual", "Suporte Externo Manual",
            false },
        { "Relatórios>Relatórios do Suporte>Suporte Externo", "TfRel_SuporteExterno", "Relatório de Suporte Externo",
            false },
        { "Relatórios>Ordem de Serviço", "TfRel_SuporteExternoManual", "Relatório de Ordem de Serviço", false },
        { "Suporte>Gerencial>Gerenciamento", "TfOtr_GerenciamentoNovoSuporte", "Gerenciamento de Suporte",
            false },
        { "Relatórios>Relatórios do Suporte>Controle de Jornada e Suporte", "TfRel_ControleJornadaSuporte",
            "Relatório de Controle de Jornada e Suporte", false },
        { "Relatórios>Relatórios de Clientes>Horario de Funcionamento dos Clientes",
            "TfRel_SuporteHorarioFuncionamento", "Relatório de Horario de Funcionamento dos Clientes",
            false },
        { "Relatórios>Relatórios do Suporte>Tempo de Suporte", "TfRel_Suporte",
            "Relatório de Tempo de Suporte", false },
        { "Relatórios>Relatórios do Suporte>Geral do Suporte", "TfRel_SuporteGeral",
            "Relatorio Geral de Atendentes", false },
        { "Relatórios>Relatórios do Suporte>Geral do Suporte - Gráfico", "TfRel_SuporteGraficosGeral",
            "Relatório de Geral de Suporte - Gráficos", false },
        { "Relatórios>Relatórios do Suporte>Lista de Espera", "TfRel_ListaEspera",
            "Relatório de Lista de Espera", false },
        { "Relatórios>Relatórios do Suporte>Gerenciamento de Suporte", "TfRel_GerenciamentoSuporte",
            "Relatório de Gerenciamento de Suporte", false },
        { "Relatórios>Relatórios do Suporte>Atendimentos Pausados", "TfRel_AtendimentoPausado",
            "Relatorio de Atendimentos Pausados", false },
        { "Relatórios>Relatórios do Suporte>Eventos - Suporte", "TfRel_Eventos",
            "Relatório de Eventos - Suporte", false },
        { "Relatórios>Relatório eCommerce>Cotas do Sistema", "TfRel_CotasEcommerce",
            "Relatório de Cotas - Sistema eCommerce", false },
        { "Relatórios>Relatório eCommerce>Lista de Domínios", "TfRel_EcommerceListaDominio",
            "E-Commerce - Lista de Domínios", false },
        { "Relatórios>Relatórios de Replicação>Estrutura de Replicação", "TfRel_EstruturaReplicacao",
            "Relatório de Estrutura de Replicacao", false },
        { "Relatórios>Relatórios de Replicação>Configuração Pendente", "TfRel_Replicacao",
            "Relatório de Replicação - Configuração Pendente", false },
        { "Relatórios>Relatórios de Replicação>Replicação Parada", "TfRel_ReplicacaoParada",
            "Relatório de Replicações Paradas", false },
        { "Outros>Painel de Avisos (para clientes)", "TfCad_NotificacaoCliente", "Notificações para Clientes",
            false },
        { "Relatórios>Relatórios de Clientes>Sistemas / Clientes", "TfRel_SistemaCliente",
            "Relatório de Sistemas utilizados por Cliente", false },
        { "Relatórios>Relatórios de Clientes>Base Legal X Clientes", "TfRel_ClienteBaseLegal",
            "Relatorio Atualização de Base Legal do Cliente", false },
        { "Relatórios>Relatórios de Clientes>Dados Cadastrais", "TfRel_ClienteDadoCadastral",
            "Relatório de dados cadastrais do Cliente", false },
        { "Relatórios>Relatórios do Suporte>Clientes - Mais Recorrentes", "TfRel_ClienteRecorrente",
            "Clientes - Mais Recorrentes", false },
        { "Chamado Técnico>Meus Chamados", "TfCad_MeuChamadoTecnico", "Meus Chamados Técnicos", false },
        { "Chamado Técnico>Meus Chamados - Sugestão", "TfCad_MeuChamadoTecnicoSugestao",
            "Meus Chamados Técnicos Sugestão", false },
        { "Chamado Técnico>Consulta", "TfCns_ChamadoTecnico", "Consulta de Chamados Tecnicos", false },
        { "Desenvolvimento>Relatórios Dinâmicos>Layouts Dinamico", "TfCad_LayoutDinamico",
            "Cadastro de Layout Dinâmico", false },
        { "Desenvolvimento>Relatórios Dinâmicos>Relatório Dinamico", "TfCad_RelatorioDinamico",
            "Cadastro de Relatório Dinâmico", true },
        { "Desenvolvimento>Relatórios Dinâmicos>Logs de Alterações de Relatórios", "TfCns_LogLayoutDinamico",
            "Log de Layouts Dinâmicos", false },
        { "Teste>Atualização de Relatório/Layout Dinâmico", "TfOtr_LayoutAtualizacaoLog",
            "Atualização de Relatório/Layout Dinâmico", false },
        { "Análise de Requisitos>Copiar Relatorio", "TfOtr_CopiaRelatorioSistema", "Copia Relatório", false },
        { "Desenvolvimento>Relatórios Dinâmicos>Transferência de Layout", "TfExp_LayoutDinamico",
            "Transfere Layout Dinamico", false },
        { "Teste>Liberar Relatório/Layout Dinâmico", "TfSel_RelatorioDinamicoLiberacao",
            "Liberação de Relatório dinâmico", false },
    };
    for (const TCaso &caso : casos) {
        const QString classe = menus.Telas.value(QString::fromUtf8(caso.Caminho));
        ASSERT_EQ(classe, QString::fromLatin1(caso.Classe)) << caso.Caminho;
        EXPECT_EQ(TRegistroTelas::RegisterForm(classe), caso.RegisterForm) << caso.Classe;
        std::unique_ptr<TPNForm> tela(TRegistroTelas::NovaInstancia(classe));
        ASSERT_TRUE(tela) << caso.Classe;
        EXPECT_EQ(QString::fromLatin1(tela->metaObject()->className()), classe);
        tela->show();
        EXPECT_EQ(tela->Caption(), QString::fromUtf8(caso.Caption));
        EXPECT_TRUE(Dialogos.isEmpty()) << caso.Classe << Dialogos.join(u'\n').toStdString();
    }
}

} // namespace
