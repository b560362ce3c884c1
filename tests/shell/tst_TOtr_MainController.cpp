// The classic main window with the main controller: the menu table, the use counters of the
// entries, opening and keeping screens, and the two ways out ("Finalizar" and logout).

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_Consulta.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/TfMain.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <memory>

// A screen the registry can open more than once, as a duplicated tab needs.
class TfCns_Duplicavel : public TPNForm {
    Q_OBJECT
public:
    explicit TfCns_Duplicavel(QWidget *pParent = nullptr)
        : TPNForm(pParent)
    {
        SetCaption(QStringLiteral("Consulta Duplicável"));
        SetFormStyle(TFormStyle::fsMDIChild);
    }
};

QPointer<TfCns_Duplicavel> fCns_Duplicavel;

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

// Every clickable entry of the menu bar as "caption path|component name", in menu order.
QStringList Entradas(const QList<QAction *> &pAcoes, const QStringList &pCaminho = {})
{
    QStringList entradas;
    for (QAction *acao : pAcoes) {
        const QStringList caminho = pCaminho + QStringList { acao->text() };
        if (acao->menu())
            entradas << Entradas(acao->menu()->actions(), caminho);
        else if (!acao->isSeparator())
            entradas << caminho.join(QStringLiteral(" > ")) + QLatin1Char('|') + acao->objectName();
    }
    return entradas;
}

class MainController : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        RegistrarTelas();
    }
    // A stand-in for a screen of the menu, registered and kept in its own variable as the
    // program's screens are.
    static void RegistrarTelas()
    {
        TRegistroTelas::Registrar(
            QStringLiteral("TfCad_Orcamento"),
            [](Qt::WindowState pEstado) -> TPNForm * {
                TPN_Interface::CreateFormInstance(
                    [] {
                        auto *tela = new TPNForm();
                        tela->setObjectName(QStringLiteral("fTeste_Registrada"));
                        tela->SetCaption(QStringLiteral("Tela Registrada"));
                        tela->SetFormStyle(TFormStyle::fsMDIChild);
                        return tela;
                    },
                    FTelaRegistrada, [](TPNForm *pForm) { FTelaRegistrada = pForm; }, pEstado,
                    TFormShow::FSw_Normal, nullptr);
                return FTelaRegistrada;
            },
            [] { return FTelaRegistrada.data(); });
    }
    static inline QPointer<TPNForm> FTelaRegistrada;

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)"));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = 1;
        usuario.Nome = QStringLiteral("ADMIN");
        usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
        TOtr_MainControllerGenerica::InstalarEncerramento([this] { ++FEncerramentos; });
        TOtr_MainControllerGenerica::InstalarReinicio([this] {
            FCredencialAoReiniciar = TLoginCredencialAutomatica::CredencialExiste();
            ++FReinicios;
            return FReinicioFunciona;
        });
        TOtr_MainController::INICIALIZAR();
    }
    void TearDown() override
    {
        FMain.reset();
        TPN_Mensagem::InstalarExibicao({});
        TOtr_MainControllerGenerica::InstalarEncerramento({});
        TOtr_MainControllerGenerica::InstalarReinicio({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Questions get the button the test chose; every notice is recorded with its text.
    void Responder(TPNForm &pDialogo)
    {
        QStringList textos;
        if (const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
            textos << excecao->Texto() << excecao->Mensagem();
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            textos << rotulo->text();
        FDialogos << textos.join(QLatin1Char(' '));
        if (auto *botao = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(FResposta)))
            botao->click();
    }
    bool Mostrou(const QString &pTexto) const
    {
        return std::any_of(FDialogos.cbegin(), FDialogos.cend(),
            [&](const QString &pDialogo) { return pDialogo.contains(pTexto); });
    }

    TOtr_MainController &Controlador() { return *TOtr_MainController::getInstance(); }

    // The window as the program block makes it, after its after-show work.
    TfMain &AbrirJanela()
    {
        FMain = std::make_unique<TfMain>();
        FMain->show();
        Controlador().InicializaAfterShow();
        EXPECT_TRUE(Controlador().FIniciado);
        return *FMain;
    }
    QAction *Menu(const QString &pNome) { return FMain->getMainMenu()->findChild<QAction *>(pNome); }
    static QString Acessos(const QString &pMenu)
    {
        return TOtr_Consulta::GetIniStr(QStringLiteral("Caldrix.exe"), pMenu, QStringLiteral("none"));
    }

    // A working screen that may refuse to close.
    TPNForm *AbrirTelaSimples(const QString &pCaption, bool pFecha)
    {
        auto *tela = new TPNForm();
        tela->SetCaption(pCaption);
        tela->SetFormStyle(TFormStyle::fsMDIChild);
        tela->OnCloseQuery = [pFecha](QObject *, bool &CanClose) { CanClose = pFecha; };
        tela->show();
        FMain->SetActiveClose(tela);
        FMain->AddFormLista(tela);
        return tela;
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TfMain> FMain;
    QStringList FDialogos;
    QString FResposta = QStringLiteral("Btn_Sim");
    int FEncerramentos = 0;
    int FReinicios = 0;
    bool FReinicioFunciona = true;
    bool FCredencialAoReiniciar = false;
};

TEST_F(MainController, TheMenuBarHoldsTheWholeTableInOrder)
{
    const QStringList esperado {
        "Análise de Requisitos > Orçamento|Mn_Orcamento",
        "Análise de Requisitos > Copiar Relatorio|Mn_CopiaRelatorio",
        "Cadastro > Clientes|Mn_CadCliente",
        "Cadastro > Clientes - Dados Cadastrais|Mn_CadClienteDadosCadastrais",
        "Cadastro > Clientes - Dados Técnicos|Mn_CadDadosTecnicos",
        "Cadastro > Atualização > Sistema|Mn_CadSistema",
        "Cadastro > Atualização > Versão|Mn_CadVersao",
        "Cadastro > Clientes - Lista de Produtos|Mn_CadListaProduto",
        "Cadastro > G. Empresas|Mn_CadEmpresasGrupo",
        "Cadastro > FTP|Mn_CadFTP",
        "Cadastro > Trocar Senha|Mn_CadTrocarSenha",
        "Cadastro > Consulta - Scripts|Mn_CadScript",
        "Cadastro > Funcionário|Mn_CadFuncionario",
        "Cadastro > Usuário|Mn_CadUsuario",
        "Cadastro > Usuário de Serviço|Mn_CadUsuarioServico",
        "Cadastro > Monitoramento de Serviço|Mn_CadStatusServidor",
        "Cadastro > Eventos|Mn_CadEventos",
        "Cadastro > Suporte > Tag|Mn_CadSuporteTag",
        "Cadastro > Suporte > Departamento|Mn_CadSuporteDepartamento",
        "Cadastro > Desenvolvimento > Equipe|Mn_CadEquipe",
        "Cadastro > Outros > Recursos para Agendamento|Mn_CadRecurso",
        "Cadastro > Outros > Agendamento de Recursos|Mn_CadRecursoAgendamento",
        "Cadastro > Notificações - Mobile|Mn_CadNotificacaoMobile",
        "Tarefa > Cadastro de Projeto|Mn_TafProjeto",
        "Tarefa > Solicitação de Tarefas|Mn_TafTarefa",
        "Tarefa > Análise de Tarefas|Mn_TafAnalise",
        "Tarefa > Desenvolvimento|Mn_TafRequisicao",
        "Tarefa > Consulta|MnTafConsulta",
        "Tarefa > Tarefa Simplificada|Mn_TafSimplificada",
        "Tarefa > Agendamento de Backup|Mn_TafAgendadorBackup",
        "Desenvolvimento > Tarefa > Minhas Tarefas|Mn_DesTarefaExecucao",
        "Desenvolvimento > Requisição > Minhas Requisições|Mn_DesRequisicao",
        "Desenvolvimento > Requisição > Consulta Requisição|Mn_DesConsultaRequisicao",
        "Desenvolvimento > Script > Meus Scripts|Mn_DesScriptPendente",
        "Desenvolvimento > Script > Análise de Scripts|Mn_DesScriptAnalise",
        "Desenvolvimento > Script > Scripts para Clientes|Mn_DesScriptIndependente",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts Dinamico|Mn_LayoutDinamico",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts de Etiquetas > Novo|Mn_DesNovoEtiqueta",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts de Etiquetas > Editar|Mn_DesEditarEtiqueta",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts de Cozinha > Novo|Mn_DesNovoCozinha",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts de Cozinha > Editar|Mn_DesEditarCozinha",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts de Contas > Novo|Mn_DesNovoContas",
        "Desenvolvimento > Relatórios Dinâmicos > Layouts de Contas > Editar|Mn_DesEditarContas",
        "Desenvolvimento > Relatórios Dinâmicos > Gerenciar Layouts Modo Administrativo|Mn_DesGerenciarLayout",
        "Desenvolvimento > Relatórios Dinâmicos > Gerenciar Layouts Com Conexão  Modo Administrativo|Mn_DesGerenciarLayoutConexao",
        "Desenvolvimento > Relatórios Dinâmicos > Logs de Alterações de Relatórios|Mn_DesLogLayout",
        "Desenvolvimento > Relatórios Dinâmicos > Relatório Dinamico|Mn_DesRelatorioDinamico",
        "Desenvolvimento > Relatórios Dinâmicos > Transferência de Layout|Mn_DesTransferirLayout",
        "Teste > Análise de Testes|Mn_TesRequisicaoAnalise",
        "Teste > Meus Testes|Mn_TesRequisicao",
        "Teste > Meus Testes - Importação|Mn_TesRequisicaoImportacao",
        "Teste > Liberar Versão (Especifico)|Mn_TesLiberarVersao",
        "Teste > Liberar Relatório/Layout Dinâmico|Mn_TesRelatorioLiberacao",
        "Teste > Atualização de Relatório/Layout Dinâmico|Mn_TesAtualizacaoRelatorioLayout",
        "Suporte > Suporte > Atendimentos|Mn_SupNovoSuporte",
        "Suporte > Suporte > Suporte Interno|Mn_SupNovoSuporteInterno",
        "Suporte > Suporte > Consulta de Suporte|Mn_SupNovoSuporteConsulta",
        "Suporte > Suporte > Acompanhamento|Mn_SupAcompanhamento",
        "Suporte > Suporte Externo > Agendar Suporte Externo|Mn_SupAgendaExterno",
        "Suporte > Suporte Externo > Confirmar Suporte Externo|Mn_SupConfirmaExterno",
        "Suporte > Suporte Externo > Executar Suporte Externo|Mn_SupExecutarExterno",
        "Suporte > Suporte Externo > Suporte Externo|Mn_SupNovoSuporteExterno",
        "Suporte > Suporte Externo > Ordem de Servico|Mn_SupNovoSuporteExternoManual",
        "Suporte > Tarefa > Solicitação de Tarefas Suporte|Mn_SupTarefaSuporte",
        "Suporte > Tarefa > Executar Tarefas|Mn_SupExecutarTarefa",
        "Suporte > Tarefa > Consultar Tarefas|Mn_SupTarefaSuporteConsulta",
        "Suporte > Tarefa > Tarefas de Suporte|Mn_SupNovoTarefaInterna",
        "Suporte > Tarefa > Controle de Atualização|Mn_SupControleAtualizacao",
        "Suporte > Gerencial > Gerenciamento|Mn_SupGerenciamento",
        "Suporte > Documentação|Mn_SupTarefaDocumentacao",
        "Suporte > Token > Acesso Remoto > Cadastro de Código de Liberação|Mn_SupTokenAcessoRemoto",
        "Suporte > Token > Acesso Remoto > Consulta de Código de Liberação|Mn_SupTokenAcessoRemotoConsulta",
        "Suporte > Token > Kiosk > Cadastro de Código de Liberação|Mn_SupTokenKiosk",
        "Suporte > Token > Mobile > Cadastro de Código de Liberação|Mn_SupTokenMobile",
        "Suporte > Token > Mobile > Consulta de Código de Liberação|Mn_SupTokenMobileConsulta",
        "Suporte > Token > Mobile Ponto > Cadastro de Token|Mn_SupTokenMobilePonto",
        "Suporte > Token > Pix > Cadastro de Token|Mn_SupTokenPix",
        "Suporte > Consulta de Usuário de Serviço|Mn_SupUsuarioServico",
        "Suporte > Atualização|Mn_SupAtualizacaoDC",
        "Chamado Técnico > Meus Chamados|Mn_TecMeuChamado",
        "Chamado Técnico > Meus Chamados - Sugestão|Mn_TecMeuChamadoSugest",
        "Chamado Técnico > Consulta|Mn_TecChamadoConsulta",
        "Relatórios > Requisição|Mn_RelRequisicaoSintetico",
        "Relatórios > Testes|Mn_RelTeste",
        "Relatórios > Tarefas|Mn_RelTarefa",
        "Relatórios > Ordem de Serviço|Mn_RelSuporteExternoManual",
        "Relatórios > Controle de Tarefas|Mn_RelControleTarefa",
        "Relatórios > Acompanhamento Geral de Versões|Mn_RelAcompanhamentoVersao",
        "Relatórios > Acompanhamento de Versões por Desenvolvedor|Mn_RelAcompanhamentoDesenvolvedor",
        "Relatórios > Acompanhamento de Tarefas por Desenvolvedor|Mn_RelAcompanhamentoTarefaDesenvolvedor",
        "Relatórios > Relatório eCommerce > Cotas do Sistema|Mn_RelCotasEcommerce",
        "Relatórios > Relatório eCommerce > Lista de Domínios|Mn_RelListaDominio",
        "Relatórios > Relatórios de Replicação > Estrutura de Replicação|Mn_RelEstruturaReplicacao",
        "Relatórios > Relatórios de Replicação > Configuração Pendente|Mn_RelRReplicacao",
        "Relatórios > Relatórios de Replicação > Replicação Parada|Mn_RelReplicacaoParada",
        "Relatórios > Relatórios de Clientes > Clientes por Versão|Mn_RelClienteVersao",
        "Relatórios > Relatórios de Clientes > Sistemas / Clientes|Mn_RelSIstemaCliente",
        "Relatórios > Relatórios de Clientes > Base Legal X Clientes|Mn_RelClienteBaseLegal",
        "Relatórios > Relatórios de Clientes > Dados Cadastrais|Mn_RelClienteDadoCadastral",
        "Relatórios > Relatórios de Clientes > Horario de Funcionamento dos Clientes|Mn_RelSuporteHorarioFuncionamento",
        "Relatórios > Relatórios do Suporte > Tempo de Suporte|Mn_RelSuporte",
        "Relatórios > Relatórios do Suporte > Geral do Suporte|Mn_RelSuporteGeral",
        "Relatórios > Relatórios do Suporte > Lista de Espera|Mn_RelListaEspera",
        "Relatórios > Relatórios do Suporte > Suporte Externo|Mn_RelSuporteExterno",
        "Relatórios > Relatórios do Suporte > Eventos - Suporte|Mn_RelEventos",
        "Relatórios > Relatórios do Suporte > Gerenciamento de Suporte|Mn_RelGerenciamentoSuporte",
        "Relatórios > Relatórios do Suporte > Atendimentos Pausados|Mn_RelAtendimentoPausado",
        "Relatórios > Relatórios do Suporte > Geral do Suporte - Gráfico|Mn_RelSuporteGraficosGeral",
        "Relatórios > Relatórios do Suporte > Clientes - Mais Recorrentes|Mn_RelClienteRecorrente",
        "Relatórios > Relatórios do Suporte > Controle de Jornada e Suporte|Mn_RelControleJornadaSuporte",
        "Wiki|Mn_Wiki",
        "Outros > Painel de Avisos|Mn_OtrPainelAviso",
        "Outros > Painel de Avisos (para clientes)|OtrPainelAvisoCliente",
        "Outros > Contingência de Nota Fiscal|Mn_OtrContingenciaNFe",
    };

    TfMain &janela = AbrirJanela();

    // A user without an employee link gets no time-clock reports.
    EXPECT_EQ(Entradas(janela.getMainMenu()->actions()), esperado);
    EXPECT_EQ(Controlador().FRecMenu.size(), 104); // the 114 entries less the 10 actions
    // The usage list also holds the modular bar's 10 links and 3 utility items.
    EXPECT_EQ(Controlador().FEventos.size(), 114 + 13);
    for (QAction *acao : janela.getMainMenu()->findChildren<QAction *>())
        if (!acao->menu() && !acao->objectName().isEmpty())
            EXPECT_TRUE(acao->isEnabled()) << acao->objectName().toStdString();
}

TEST_F(MainController, RegisteringAnEntryTwiceFailsAndThePathIsShared)
{
    TfMain &janela = AbrirJanela();
    const QStringList caminho { QStringLiteral("Cadastro"), QStringLiteral("Trocar Senha") };

    janela.CriarMenu(caminho, QStringLiteral("Mn_CadTrocarSenha"), true);
    EXPECT_EQ(janela.getMainMenu()->findChildren<QAction *>(QStringLiteral("Mn_CadTrocarSenha")).size(), 1);
    EXPECT_THROW(janela.CriarMenu({ QStringLiteral("Cadastro"), QStringLiteral("Clientes") },
                     QStringLiteral("TfCad_ClienteSuporte"), QStringLiteral("Mn_CadCliente"), true),
        TExceptionErroInterno);
}

TEST_F(MainController, EveryClickCountsInTheSearchSettingsAlsoFromTheMostUsedList)
{
    TfMain &janela = AbrirJanela();
    QAction *trocarSenha = Menu(QStringLiteral("Mn_CadTrocarSenha"));
    ASSERT_TRUE(trocarSenha);
    TestSupport::TRespostasModais respostas;
    QStringList abertos;
    const auto sairComEsc = [&abertos](QWidget &pJanela) {
        abertos << QString::fromLatin1(pJanela.metaObject()->className());
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    };
    for (int i = 0; i < 3; ++i)
        respostas.Adicionar(sairComEsc);

    // The entry opens the password change of the logged user.
    trocarSenha->trigger();
    trocarSenha->trigger();
    EXPECT_EQ(abertos, QStringList(2, QStringLiteral("TfCad_UsuarioSenha")));
    EXPECT_EQ(Acessos(QStringLiteral("Mn_CadTrocarSenha")), QStringLiteral("2"));
    EXPECT_FALSE(Mostrou(QStringLiteral("ainda não está disponível")))
        << FDialogos.join(QLatin1Char('\n')).toStdString();

    Controlador().OrdernarLista();
    const QList<QAction *> maisAcessados = janela.getPopMnMaisAcessados()->actions();
    ASSERT_EQ(maisAcessados.size(), 1);
    EXPECT_EQ(maisAcessados.first()->text(), QStringLiteral("Cadastro ->Trocar Senha"));
    maisAcessados.first()->trigger();
    EXPECT_EQ(Acessos(QStringLiteral("Mn_CadTrocarSenha")), QStringLiteral("3"));
    EXPECT_EQ(abertos.size(), 3);
    EXPECT_EQ(respostas.Inesperados, 0);

    // An entry whose screen is not built yet: the notice, no window, and the use counts.
    QAction *atendimentos = Menu(QStringLiteral("Mn_SupNovoSuporte"));
    ASSERT_TRUE(atendimentos);
    atendimentos->trigger();
    EXPECT_TRUE(Mostrou(QStringLiteral("\"Atendimentos\" ainda não está disponível")));
    EXPECT_TRUE(janela.MDIChildren().isEmpty());
    EXPECT_EQ(Acessos(QStringLiteral("Mn_SupNovoSuporte")), QStringLiteral("1"));
    EXPECT_EQ(Acessos(QStringLiteral("Mn_CadCliente")), QStringLiteral("none"));
}

TEST_F(MainController, ActionEntriesWithoutTheirTargetKeepTheNoticeAndARefusedUserIsStopped)
{
    AbrirJanela();
    // The designer's entries get their work from the layout tools at start-up; without it they
    // say so.
    for (const char *menu :
        { "Mn_Wiki", "Mn_DesNovoEtiqueta", "Mn_DesGerenciarLayout", "Mn_DesGerenciarLayoutConexao" }) {
        FDialogos.clear();
        Menu(QString::fromLatin1(menu))->trigger();
        EXPECT_TRUE(Mostrou(QStringLiteral("ainda não está disponível"))) << menu;
    }

    // A plain user without the module of the administrative layouts.
    FObservador->Executar(
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'JOSE', 0, 0)"));
    GSysCfgLoader().Load(GSysCfg());
    TDadosGerais::getInstance().UsuarioAtual().ID = 2;
    TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Usuario;
    TestSupport::TRespostasModais respostas;
    FDialogos.clear();
    Menu(QStringLiteral("Mn_DesGerenciarLayoutConexao"))->trigger();
    EXPECT_TRUE(Mostrou(QStringLiteral("ACESSO RESTRITO!")))
        << FDialogos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(respostas.Inesperados, 0) << "no connection dialog for a refused user";
}

TEST_F(MainController, TheUsageListIsSortedByUseAndKeepsTheOrderOfEqualCounts)
{
    TOtr_Consulta::CriaPesquisaIni();
    for (const auto &[menu, acessos] : { std::pair { "Mn_CadCliente", "5" }, { "Mn_RelTeste", "9" },
             { "Mn_Orcamento", "5" }, { "Mn_Wiki", "não é número" } })
        TOtr_Consulta::SetIniStr(QStringLiteral("Caldrix.exe"), QString::fromLatin1(menu), QString::fromUtf8(acessos));

    TfMain &janela = AbrirJanela();

    QStringList primeiros;
    for (qsizetype i = 0; i < 4; ++i)
        primeiros << Controlador().FEventos[i].FMenu->objectName()
                + QLatin1Char('=') + QString::number(Controlador().FEventos[i].FAcessos);
    EXPECT_EQ(primeiros,
        (QStringList { "Mn_RelTeste=9", "Mn_Orcamento=5", "Mn_CadCliente=5", "Mn_CopiaRelatorio=0" }));
    QStringList maisAcessados;
    for (QAction *acao : janela.getPopMnMaisAcessados()->actions())
        maisAcessados << acao->text();
    EXPECT_EQ(maisAcessados,
        (QStringList { "Relatórios ->Testes", "Análise de Requisitos ->Orçamento", "Cadastro ->Clientes" }));
}

TEST_F(MainController, AScreenFromTheRegistryOpensOnceAndIsKeptWhenClosed)
{
    TfMain &janela = AbrirJanela();

    Menu(QStringLiteral("Mn_Orcamento"))->trigger();
    QPointer<TPNForm> tela = FTelaRegistrada.data();
    ASSERT_TRUE(tela);
    EXPECT_EQ(janela.MDIChildren(), QList<TPNForm *> { tela.data() });
    EXPECT_EQ(janela.getTbCtrl()->count(), 1);
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 1);
    EXPECT_FALSE(janela.getPnlCarregandoTela()->isVisible());

    tela->Close();
    ASSERT_TRUE(tela) << "a kept screen stays in its variable";
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(janela.getTbCtrl()->count(), 0);
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 0);

    janela.ShowForm(QStringLiteral("TfCad_Orcamento"));
    EXPECT_EQ(FTelaRegistrada.data(), tela.data());
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(janela.getTbCtrl()->count(), 1);
}

TEST_F(MainController, FinalizarAsksClosesWhatItCanAndEndsOnlyWithoutPendingScreens)
{
    TfMain &janela = AbrirJanela();
    QPointer<TPNForm> fecha = AbrirTelaSimples(QStringLiteral("Pode Fechar"), true);
    QPointer<TPNForm> recusa = AbrirTelaSimples(QStringLiteral("Recusa"), false);

    FResposta = QStringLiteral("Btn_Nao");
    Controlador().clickFechar(nullptr);
    EXPECT_TRUE(Mostrou(QStringLiteral("Você deseja realmente finalizar o sistema?")));
    EXPECT_TRUE(fecha->isVisible());
    EXPECT_EQ(FEncerramentos, 0);

    FResposta = QStringLiteral("Btn_Sim");
    Controlador().clickFechar(nullptr);
    EXPECT_FALSE(fecha && fecha->isVisible());
    ASSERT_TRUE(recusa);
    EXPECT_TRUE(recusa->isVisible());
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 1);
    EXPECT_TRUE(Mostrou(QStringLiteral("Conclua as 1 tarefas pendentes e tente novamente.")));
    EXPECT_EQ(FEncerramentos, 0);

    recusa->OnCloseQuery = {};
    Controlador().clickFechar(nullptr);
    EXPECT_EQ(FEncerramentos, 1);
    EXPECT_EQ(FReinicios, 0);
    (void)janela;
}

TEST_F(MainController, LogoutDeletesTheRememberedLoginAndStartsANewInstanceBeforeEnding)
{
    AbrirJanela();
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(
        QStringLiteral("DEMO"), QStringLiteral("ADMIN"), QStringLiteral("segredo"), TLoginTipoPass::TpPass_User));
    ASSERT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    QPointer<TPNForm> recusa = AbrirTelaSimples(QStringLiteral("Recusa"), false);

    Controlador().clickLogout(nullptr);
    EXPECT_TRUE(Mostrou(QStringLiteral("Conclua as 1 tarefas pendentes")));
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    EXPECT_EQ(FReinicios, 0);

    recusa->OnCloseQuery = {};
    FReinicioFunciona = false;
    Controlador().clickLogout(nullptr);
    EXPECT_EQ(FReinicios, 1);
    EXPECT_FALSE(FCredencialAoReiniciar);
    EXPECT_TRUE(Mostrou(QStringLiteral("Não foi possível iniciar o Caldrix novamente.")));
    EXPECT_EQ(FEncerramentos, 0) << "without a new instance the program stays open";

    FReinicioFunciona = true;
    Controlador().clickLogout(nullptr);
    EXPECT_EQ(FReinicios, 2);
    EXPECT_EQ(FEncerramentos, 1);
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
}

TEST_F(MainController, TheScreensOptionsReachTheTabBarByNameAndDuplicateThroughTheRegistry)
{
    TfMain &janela = AbrirJanela();
    TPNForm *a = AbrirTelaSimples(QStringLiteral("A"), true);
    TPNForm *b = AbrirTelaSimples(QStringLiteral("B"), true);
    TPNForm *c = AbrirTelaSimples(QStringLiteral("C"), true);
    janela.getTbCtrl()->setCurrentIndex(1);
    TOptionsFormLink opcoes(b, false);
    opcoes.FecharTelas(TOptionsFormLink::TFechar::Direita);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(janela.getTbCtrl()->count(), 2);

    TRegistroTelas::Registrar(fCns_Duplicavel);
    const TServicosOpcoesForm antes = ServicosOpcoesForm();
    ServicosOpcoesForm().CriarTela = &TRegistroTelas::NovaInstancia;
    TPNForm *original = TRegistroTelas::Abrir(QStringLiteral("TfCns_Duplicavel"));
    ASSERT_TRUE(fCns_Duplicavel);
    janela.SetActiveClose(original);
    janela.AddFormLista(original);
    T_CloneFormLink duplicar(fCns_Duplicavel);
    duplicar.DuplicarTelaClick(nullptr);
    ServicosOpcoesForm() = antes;
    TRegistroTelas::Remover(QStringLiteral("TfCns_Duplicavel"));

    QStringList abas;
    for (int i = 0; i < janela.getTbCtrl()->count(); ++i)
        abas << janela.getTbCtrl()->tabText(i);
    EXPECT_EQ(abas,
        (QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Consulta Duplicável"),
            QStringLiteral("Consulta Duplicável #c1") }));
    EXPECT_EQ(fCns_Duplicavel->Caption(), QStringLiteral("Consulta Duplicável"));
    EXPECT_EQ(janela.MDIChildren().size(), 5);
}

} // namespace

#include "tst_TOtr_MainController.moc"
