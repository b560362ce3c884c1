// The service administration through the program itself on the demonstration database: each
// screen opened from its own menu entry in the real main window, its main work done as a
// person does it, and the database checked after.
//
// The administrator gives the updates' FTP server its password, adds a check to the monitor,
// declares a contingency of Minas Gerais' NFC-e and is refused a second one, and schedules a
// backup (refused in the past); the support user opens every screen on its rows and may change
// nothing.

#include "../lookup/tst_ConsultaHelpers.h"
#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "development/admin/TCad_CadastroFTP.h"
#include "development/admin/TfCad_AgendadorBackup.h"
#include "development/admin/TfCad_CadastroFTP.h"
#include "development/admin/TfCad_ContingenciaNotaFiscal.h"
#include "development/admin/TfCad_StatusServidor.h"
#include "development/admin/TfCad_SysUserService.h"
#include "development/admin/TfCns_AtualizacaoDC.h"
#include "development/admin/TfCns_ControleAtualizacao.h"
#include "development/admin/TfCns_SysUserService.h"
#include "development/admin/TfRel_ClienteVersao.h"
#include "development/tasks/TfOtr_ListaTarefaCliente.h"
#include "reports/TfRel_Visualizador.h"
#include "support/TRespostasModais.h"
#include "widgets/TPNControles.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class AdministracaoDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTelas();
        TDemonstracaoTeste::TearDown();
    }
    void FecharTelas()
    {
        FecharTela(fCad_CadastroFTP);
        FecharTela(fCad_StatusServidor);
        FecharTela(fCad_ContingenciaNotaFiscal);
        FecharTela(fCad_AgendadorBackup);
        FecharTela(fCad_SysUserService);
        FecharTela(fCns_SysUserService);
        FecharTela(fCns_AtualizacaoDC);
        FecharTela(fCns_ControleAtualizacao);
        FecharTela(fRel_ClienteVersao);
        FModais.Descartar();
    }

    static QAbstractButton *Botao(TPNForm &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    // The screen's list: a record screen's "Grd_Grade", a query's only grid.
    static TPNGrid *Lista(TPNForm &pTela)
    {
        auto *grade = pTela.findChild<TPNGrid *>(u"Grd_Grade"_s);
        return grade ? grade : pTela.findChild<TPNGrid *>();
    }
    // "Pesquisar" clicked; true when the list comes to pLinhas rows.
    static bool Pesquisar(TPNForm &pTela, int pLinhas)
    {
        Clicar(Botao(pTela, "BtBtn_Pesquisar"));
        TPNGrid *lista = Lista(pTela);
        return TestSupport::AguardarTela([lista, pLinhas] { return Linhas(lista) == pLinhas; });
    }
    void Gravar(TPNForm &pTela)
    {
        Mensagens.clear();
        Clicar(Botao(pTela, "Btn_Gravar"));
    }
    bool Disse(const QString &pTexto) const { return Mensagens.join(u'|').contains(pTexto); }
    int Inteiro(const QString &pSql) { return Valor(pSql).AsInteger(); }
    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }
    static void Escrever(QPlainTextEdit *pMemo, const QString &pTexto)
    {
        pMemo->setFocus();
        QTest::keyClicks(pMemo, pTexto);
    }
    // A click on row pLinha's first shown cell: a query's grid may hide its first fields.
    static void ClicarCelula(TPNGrid *pLista, int pLinha)
    {
        const int coluna = pLista->horizontalHeader()->logicalIndex(0);
        QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {},
            pLista->visualRect(pLista->model()->index(pLinha, coluna)).center());
    }
    // The customers-per-version report from its menu entry, "Gerar" clicked: its PDF's text.
    QString ClientesPorVersao(const QString &pVersao)
    {
        TfRel_ClienteVersao *tela = Abrir(
            { u"Relatórios"_s, u"Relatórios de Clientes"_s, u"Clientes por Versão"_s }, fRel_ClienteVersao);
        if (!tela)
            return QString();
        if (!pVersao.isEmpty()) {
            Digitar(tela->BtnEd_Versao, pVersao);
            QTest::keyClick(tela->BtnEd_Versao, Qt::Key_Tab);
        }
        Clicar(tela->btnGerar);
        TfRel_Visualizador *previa = PreviaPronta();
        EXPECT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        const QString texto
            = previa ? PdfDaPrevia(*previa, FPasta.filePath(u"clientes_versao.pdf"_s)) : QString();
        if (previa)
            delete previa;
        FecharTela(fRel_ClienteVersao);
        return texto;
    }
    int Cliente(const char *pCnpj)
    {
        return Inteiro(u"select ID from CADASTRO where CNPJ_CPF = '%1'"_s.arg(QString::fromLatin1(pCnpj)));
    }

    TestSupport::TRespostasModais FModais;
    QTemporaryDir FPasta;
};

TEST_F(AdministracaoDemonstracao, TheAdministratorKeepsFtpServersMonitorsContingenciesAndBackups)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);

    TfCad_CadastroFTP *ftp = Abrir({ u"Cadastro"_s, u"FTP"_s }, fCad_CadastroFTP);
    ASSERT_TRUE(ftp);
    ASSERT_TRUE(Pesquisar(*ftp, Inteiro(u"select count(*) from CADASTRO_FTP"_s)));
    Digitar(ftp->Ed_Descricao, u"ATUALIZ"_s);
    ASSERT_TRUE(Pesquisar(*ftp, 1));
    ClicarLinha(Lista(*ftp), 0);
    Clicar(Botao(*ftp, "Btn_Editar"));
    ASSERT_TRUE(ftp->EmEdicao()) << Mensagens.join(u'|').toStdString();
    // The bound controls show the row once the form has redrawn them (a moment on a loaded machine).
    EXPECT_TRUE(QTest::qWaitFor([ftp] { return ftp->DBEd_Usuario->text() == u"norvia.atualizacoes"_s; }, 10000))
        << ftp->DBEd_Usuario->text().toStdString();
    Digitar(ftp->DBEd_Senha, u"Atualiza#2026"_s);
    Gravar(*ftp);
    ASSERT_FALSE(ftp->EmEdicao()) << Mensagens.join(u'|').toStdString();
    const QString gravada = Texto(u"select SENHA from CADASTRO_FTP where DESCRICAO = 'ATUALIZACOES'"_s);
    EXPECT_NE(gravada, u"Atualiza#2026"_s);
    EXPECT_EQ(TSenhaFTP::Decifrar(gravada), u"Atualiza#2026"_s);

    TfCad_StatusServidor *monitor
        = Abrir({ u"Cadastro"_s, u"Monitoramento de Serviço"_s }, fCad_StatusServidor);
    ASSERT_TRUE(monitor);
    ASSERT_TRUE(Pesquisar(*monitor, 2));
    Clicar(Botao(*monitor, "Btn_Novo"));
    ASSERT_TRUE(monitor->EmEdicao()) << Mensagens.join(u'|').toStdString();
    Digitar(monitor->DBEd_Descricao, u"agendador de backup"_s);
    Escolher(monitor->DBCmbBox_Tipo, u"Status do Agendador"_s);
    Digitar(monitor->DBEd_Endereco, u"10.0.0.10"_s);
    Gravar(*monitor);
    ASSERT_FALSE(monitor->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Texto(u"select TIPO || '|' || STATUS from STATUS_SERVIDOR where DESCRICAO = 'AGENDADOR DE BACKUP'"_s),
        u"8|0"_s);

    TfCad_ContingenciaNotaFiscal *contingencia
        = Abrir({ u"Outros"_s, u"Contingência de Nota Fiscal"_s }, fCad_ContingenciaNotaFiscal);
    ASSERT_TRUE(contingencia);
    ASSERT_TRUE(Pesquisar(*contingencia, 1)) << "the ended one of SP";
    for (int vez = 0; vez < 2; ++vez) {
        Clicar(Botao(*contingencia, "Btn_Novo"));
        ASSERT_TRUE(contingencia->EmEdicao()) << Mensagens.join(u'|').toStdString();
        // As a person does, the second entry waits for the form to show the new, empty row: on
        // a loaded machine the bound controls may still show the saved one for a moment.
        ASSERT_TRUE(QTest::qWaitFor(
            [contingencia] { return contingencia->DBMemo_Justificativa->toPlainText().isEmpty(); }, 10000));
        Digitar(contingencia->DBEd_UF, u"MG"_s);
        Escolher(contingencia->DBCmbBox_Modelo, u"NFC-e"_s);
        Escrever(contingencia->DBMemo_Justificativa, u"Autorizador de MG fora do ar"_s);
        Gravar(*contingencia);
    }
    EXPECT_TRUE(Disse(u"Já existe uma contingência de NFC-e ativa para o estado MG"_s))
        << Mensagens.join(u'|').toStdString();
    ASSERT_TRUE(contingencia->EmEdicao());
    Clicar(Botao(*contingencia, "Btn_Cancelar"));
    EXPECT_EQ(
        Texto(u"select count(*) || '|' || min(FK_USUARIO) from CONTINGENCIA_NOTA_FISCAL where UF = 'MG' "
              "and MODELO = 1 and STATUS = 1"_s),
        u"1|%1"_s.arg(Inteiro(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s)));

    TfCad_AgendadorBackup *backup = Abrir({ u"Tarefa"_s, u"Agendamento de Backup"_s }, fCad_AgendadorBackup);
    ASSERT_TRUE(backup);
    const int backups = Inteiro(u"select count(*) from AGENDA_BACKUP"_s);
    ASSERT_TRUE(Pesquisar(*backup, backups));
    Clicar(Botao(*backup, "Btn_Novo"));
    ASSERT_TRUE(backup->EmEdicao()) << Mensagens.join(u'|').toStdString();
    const int cliente = Inteiro(u"select ID from CADASTRO where CNPJ_CPF = '60.746.948/0001-12'"_s);
    Digitar(backup->DBEd_Cliente, QString::number(cliente));
    QTest::keyClick(backup->DBEd_Cliente, Qt::Key_Tab);
    Digitar(backup->DBEd_DataHoraPrevisao,
        QDateTime::currentDateTime().addSecs(-3600).toString(u"dd/MM/yyyy hh:mm"_s));
    Escrever(backup->DBMemo_Justificativa, u"Copia antes da migracao"_s);
    Gravar(*backup);
    EXPECT_TRUE(Disse(u"A data e hora prevista do backup não pode ser anterior à data e hora atual!"_s))
        << Mensagens.join(u'|').toStdString();
    Digitar(backup->DBEd_DataHoraPrevisao,
        QDateTime::currentDateTime().addDays(2).toString(u"dd/MM/yyyy hh:mm"_s));
    Gravar(*backup);
    ASSERT_FALSE(backup->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select B.STATUS || '|' || U.NOME from AGENDA_BACKUP B join SYS_USUARIO U on U.ID = "
                    u"B.FK_USUARIO "
                    "where B.FK_CADASTRO = %1"_s.arg(cliente)),
        u"0|ADMIN"_s);
    EXPECT_EQ(Inteiro(u"select count(*) from AGENDA_BACKUP"_s), backups + 1);

    TfCad_SysUserService *usuarios = Abrir({ u"Cadastro"_s, u"Usuário de Serviço"_s }, fCad_SysUserService);
    ASSERT_TRUE(usuarios);
    Escolher(usuarios->CmbBox_Servico, u"Tablet"_s);
    const int tablets = Inteiro(u"select count(*) from SYS_USER_SERVICE where SERVICO = 0"_s);
    ASSERT_TRUE(Pesquisar(*usuarios, tablets));
    const QString antes
        = Texto(u"select list(SENHA, '|') from SYS_USER_SERVICE where LOGIN <> 'TABLET.BOAVISTA'"_s);
    TPNGrid *lista = Lista(*usuarios);
    for (int linha = 0; linha < Linhas(lista); ++linha)
        if (lista->model()->index(linha, 1).data().toString() == u"TABLET.BOAVISTA"_s)
            ClicarLinha(lista, linha);
    Mensagens.clear();
    Clicar(usuarios->Btn_Resetar);
    const QString nova = Texto(u"select SENHA from SYS_USER_SERVICE where LOGIN = 'TABLET.BOAVISTA'"_s);
    EXPECT_NE(nova, u"tab123"_s);
    EXPECT_EQ(Mensagens.filter(nova).size(), 1) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Texto(u"select list(SENHA, '|') from SYS_USER_SERVICE where LOGIN <> 'TABLET.BOAVISTA'"_s), antes);

    TfCns_SysUserService *consulta
        = Abrir({ u"Suporte"_s, u"Consulta de Usuário de Serviço"_s }, fCns_SysUserService);
    ASSERT_TRUE(consulta);
    Escolher(consulta->CmbBox_Servico, u"Pix"_s);
    ASSERT_TRUE(Pesquisar(*consulta, Inteiro(u"select count(*) from SYS_USER_SERVICE where SERVICO = 6"_s)));
}

// The support desk follows a customer's data-centre updates and opens, from the update control,
// what a version delivers to a customer.
TEST_F(AdministracaoDemonstracao, TheAdministratorFollowsUpdatesAndOpensACustomersTaskList)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    TfCns_AtualizacaoDC *atualizacoes = Abrir({ u"Suporte"_s, u"Atualização"_s }, fCns_AtualizacaoDC);
    ASSERT_TRUE(atualizacoes);
    const int boaVista = Cliente("33.000.167/0001-01");
    Digitar(atualizacoes->Ed_Cliente, QString::number(boaVista));
    const int daCentral
        = Inteiro(u"select count(*) from CADASTRO_ATUALIZACAO A join REPLICADOR_CENTRAL R on "
                  "R.ID = A.FK_REPLICADOR_CENTRAL where R.DESCRICAO = 'CENTRAL VALE DO SOL'"_s);
    ASSERT_GT(daCentral, 0);
    ASSERT_LT(daCentral, Inteiro(u"select count(*) from CADASTRO_ATUALIZACAO"_s))
        << "the other centre has its own";
    ASSERT_TRUE(Pesquisar(*atualizacoes, daCentral)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(atualizacoes->Lbl_Cliente->text(), u"MERCADO BOA VISTA LTDA"_s);
    Digitar(atualizacoes->Ed_Cliente, QString::number(Cliente("60.746.948/0001-12")));
    Escolher(atualizacoes->CmbBox_Status, u"Com Erro"_s);
    ASSERT_TRUE(Pesquisar(*atualizacoes, 1)) << "the bakery's centre failed once";

    TfCns_ControleAtualizacao *controle
        = Abrir({ u"Suporte"_s, u"Tarefa"_s, u"Controle de Atualização"_s }, fCns_ControleAtualizacao);
    ASSERT_TRUE(controle);
    ASSERT_TRUE(Pesquisar(*controle, Inteiro(u"select count(*) from CADASTRO_SISTEMA"_s)));
    // The Vale do Sol customer whose request 3.05.12 delivers.
    const int cliente
        = Inteiro(u"select first 1 C.ID from CADASTRO C join CADASTRO_GRUPO G on G.ID = "
                  "C.FK_CADASTRO_GRUPO where G.DESCRICAO = 'GRUPO VALE DO SOL' order by C.ID"_s);
    TPNGrid *lista = Lista(*controle);
    int linha = -1;
    for (int i = 0; i < Linhas(lista) && linha < 0; ++i)
        if (lista->model()->index(i, 1).data().toInt() == cliente)
            linha = i;
    ASSERT_GE(linha, 0) << "the customer's systems are listed";
    Digitar(controle->Ed_Versao, u"3.05.12"_s);
    ClicarCelula(lista, linha);
    QStringList textos;
    int aberto = -1;
    int versao = -1;
    FModais.Adicionar([&](QWidget &pJanela) {
        QTimer::singleShot(0, &pJanela, [&, janela = &pJanela] {
            if (auto *tarefas = qobject_cast<TfOtr_ListaTarefaCliente *>(janela)) {
                aberto = tarefas->FIDCadastro;
                versao = tarefas->FIDVersao;
                for (QPlainTextEdit *memo : tarefas->findChildren<QPlainTextEdit *>())
                    textos << memo->toPlainText();
            }
            QTest::keyClick(janela, Qt::Key_Escape);
        });
    });
    Clicar(controle->Btn_ListaTarefas);
    EXPECT_TRUE(TestSupport::AguardarTela([&] { return aberto != -1; }))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(aberto, cliente);
    EXPECT_EQ(versao, Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s));
    EXPECT_TRUE(textos.join(u'|').contains(u"RELATORIO DE VENDAS DA REDE"_s))
        << textos.join(u'|').toStdString();
}

// The support user sees every row and every New, Edit and Delete is refused by his rights.
TEST_F(AdministracaoDemonstracao, TheSupportUserOpensEveryScreenOnItsRowsAndChangesNothing)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s, TLayout::Classico), 0);
    struct TTela {
        QStringList Caminho;
        std::function<TPNForm *()> Aberta;
        QString Tabela;
    };
    const QList<TTela> telas {
        { { u"Cadastro"_s, u"FTP"_s }, [] { return fCad_CadastroFTP.data(); }, u"CADASTRO_FTP"_s },
        { { u"Cadastro"_s, u"Monitoramento de Serviço"_s }, [] { return fCad_StatusServidor.data(); },
            u"STATUS_SERVIDOR"_s },
        { { u"Outros"_s, u"Contingência de Nota Fiscal"_s },
            [] { return fCad_ContingenciaNotaFiscal.data(); }, u"CONTINGENCIA_NOTA_FISCAL"_s },
        { { u"Tarefa"_s, u"Agendamento de Backup"_s }, [] { return fCad_AgendadorBackup.data(); },
            u"AGENDA_BACKUP"_s },
        { { u"Cadastro"_s, u"Usuário de Serviço"_s }, [] { return fCad_SysUserService.data(); },
            u"SYS_USER_SERVICE"_s },
        { { u"Suporte"_s, u"Consulta de Usuário de Serviço"_s }, [] { return fCns_SysUserService.data(); },
            u"SYS_USER_SERVICE"_s },
        { { u"Suporte"_s, u"Tarefa"_s, u"Controle de Atualização"_s },
            [] { return fCns_ControleAtualizacao.data(); }, u"CADASTRO_SISTEMA"_s },
        { { u"Suporte"_s, u"Atualização"_s }, [] { return fCns_AtualizacaoDC.data(); },
            u"CADASTRO_ATUALIZACAO A join REPLICADOR_CENTRAL R on R.ID = A.FK_REPLICADOR_CENTRAL "
            "where R.DESCRICAO = 'CENTRAL LITORAL NORTE'"_s },
    };
    for (const TTela &tela : telas) {
        const std::string nome = tela.Caminho.join(u'>').toStdString();
        const int linhas = Inteiro(u"select count(*) from %1"_s.arg(tela.Tabela));
        ASSERT_GT(linhas, 0) << nome;
        ASSERT_TRUE(AbrirMenu(tela.Caminho)) << nome;
        ASSERT_TRUE(TestSupport::AguardarTela([&] { return tela.Aberta() && tela.Aberta()->isVisible(); }))
            << nome << " " << Mensagens.join(u'|').toStdString();
        TPNForm &aberta = *tela.Aberta();
        if (auto *atualizacoes = qobject_cast<TfCns_AtualizacaoDC *>(&aberta))
            Digitar(atualizacoes->Ed_Cliente, QString::number(Cliente("60.746.948/0001-12")));
        ASSERT_TRUE(Pesquisar(aberta, linhas)) << nome;
        ClicarLinha(Lista(aberta), 0);
        for (const char *botao : { "Btn_Novo", "Btn_Editar", "Btn_Excluir", "Btn_Resetar" }) {
            if (!Botao(aberta, botao))
                continue;
            Mensagens.clear();
            QTest::mouseClick(Botao(aberta, botao), Qt::LeftButton);
            EXPECT_TRUE(Disse(u"ACESSO RESTRITO!"_s))
                << nome << " " << botao << " " << Mensagens.join(u'|').toStdString();
        }
        EXPECT_EQ(Inteiro(u"select count(*) from %1"_s.arg(tela.Tabela)), linhas) << nome;
        delete &aberta;
    }
    EXPECT_TRUE(ClientesPorVersao(QString()).contains(u"Todos os clientes por versão"_s));
}

} // namespace
