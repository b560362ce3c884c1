// The task control, developer task follow-up and version follow-up reports through the program
// itself on the demonstration database: the programmer logs in, opens each from "Relatórios" in
// the main menu, fills it in as a person does and clicks "Gerar"; the preview is read against
// what the database holds for the demonstration team's versions, checked after with queries of
// the test's own.

#include "../reports/LayoutTelaTeste.h"
#include "RelatoriosDemonstracaoTeste.h"

#include "fixedreports/TfRel_AcompanhamentoTarefaDesenvolvedor.h"
#include "fixedreports/TfRel_AcompanhamentoVersaoDesenvolvedor.h"
#include "fixedreports/TfRel_AcompanhamentoVersaoGeral.h"
#include "fixedreports/TfRel_ControleTarefa.h"
#include "reportengine/TRptPage.h"
#include "shell/TRegistroTelas.h"
#include "widgets/TPNControles.h"

#include <QDate>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class AcompanhamentoDemonstracao : public TRelatoriosDemonstracaoTeste {
protected:
    // The points of the team's tasks whose requests ended while version pVersao was in development.
    int PontosDaVersao(int pVersao)
    {
        return Valor(
            u"select cast(coalesce(sum(T.DIFICULDADE_ESTIMADA), 0) as integer) from TAREFA T "
            "join TAREFA_REQUISICAO TR on TR.FK_TAREFA = T.ID join REQUISICAO R on R.ID = TR.FK_REQUISICAO "
            "where T.FK_EQUIPE = 1 and cast(R.DATA_FIM as date) between "
            "(select cast(min(DATA_HORA) as date) from VERSAO_LOG where FK_VERSAO = %1 and STATUS = 0) and "
            "coalesce((select cast(min(DATA_HORA) as date) from VERSAO_LOG where FK_VERSAO = %1 and STATUS "
            "= 1), current_date) - 1"_s.arg(pVersao))
            .AsInteger();
    }
};

TEST_F(AcompanhamentoDemonstracao, TheProgrammerFollowsHisTeamsLastSixVersions)
{
    // Two programmers of the team, and in each of the last six versions finished work and a failure.
    EXPECT_EQ(
        Valor(u"select count(*) from PROG_EQUIPE_USUARIO PEU join SYS_USUARIO U on U.ID = PEU.FK_USUARIO "
              "where PEU.FK_EQUIPE = 1 and U.NOME in ('PROGRAMADOR', 'MARINA')"_s)
            .AsInteger(),
        2);
    for (int versao = 3; versao <= 8; ++versao)
        EXPECT_GT(PontosDaVersao(versao), 0) << versao;

    const std::pair<TLayout, const char *> layouts[]
        = { { TLayout::Classico, "classic" }, { TLayout::Dashboard, "dashboard" } };
    for (const auto &[layout, nome] : layouts) {
        SCOPED_TRACE(nome);
        ASSERT_NE(Entrar(u"PROGRAMADOR"_s, layout), 0);
        TfRel_AcompanhamentoVersaoGeral *tela
            = Abrir(u"Acompanhamento Geral de Versões"_s, fRel_AcompanhamentoVersaoGeral);
        ASSERT_TRUE(tela);
        Preencher(tela->BtnEd_Versao, u"8"_s);
        EXPECT_EQ(tela->Lbl_Versao->text(), u"3.05.12"_s);
        Preencher(tela->BtnEd_Equipe, u"1"_s);
        EXPECT_EQ(tela->Lbl_Equipe->text(), u"EQUIPE FISCAL"_s);
        const QString texto = Gerar(tela->Btn_Gerar);
        for (const char *versao : { "3.05.07", "3.05.08", "3.05.09", "3.05.10", "3.05.11", "3.05.12" })
            EXPECT_TRUE(texto.contains(QString::fromLatin1(versao))) << versao << '\n' << texto.toStdString();
        EXPECT_FALSE(texto.contains(u"3.05.06"_s)) << "six versions only";
        EXPECT_TRUE(texto.contains(u"Total de Falhas"_s));
        // The totals of the database's own count, in the sheet.
        for (int versao = 3; versao <= 8; ++versao)
            EXPECT_TRUE(texto.contains(QString::number(PontosDaVersao(versao)))) << versao;
        EXPECT_TRUE(texto.contains(u"100%"_s));
        EXPECT_TRUE(texto.contains(QRegularExpression(u"[1-9]\\d*,\\d\\d%"_s))) << "shares of the points";
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        tela->Close();
    }
}

TEST_F(AcompanhamentoDemonstracao, EachDeveloperOfTheTeamHasHisOwnVersionsAndMonths)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Dashboard), 0);
    TfRel_AcompanhamentoVersaoDesenvolvedor *versoes
        = Abrir(u"Acompanhamento de Versões por Desenvolvedor"_s, fRel_AcompanhamentoVersaoDesenvolvedor);
    ASSERT_TRUE(versoes);
    EXPECT_GE(versoes->Cmb_Desenvolvedor->findText(u"MARINA"_s), 0);
    EXPECT_GE(versoes->Cmb_Desenvolvedor->findText(u"PROGRAMADOR"_s), 0);
    Preencher(versoes->BtnEd_Versao, u"8"_s);
    Escolher(versoes->Cmb_Desenvolvedor, u"MARINA"_s);
    const QString marina = Gerar(versoes->Btn_Gerar);
    EXPECT_TRUE(marina.contains(u"Todos os sistemas - MARINA"_s)) << marina.toStdString();
    EXPECT_TRUE(marina.contains(u"3.05.07"_s));
    versoes->Close();

    TfRel_ControleTarefa *controle = Abrir(u"Controle de Tarefas"_s, fRel_ControleTarefa);
    ASSERT_TRUE(controle);
    Preencher(controle->BtnEd_Versao, u"7"_s);
    const QString pontos = Gerar(controle->Btn_Gerar);
    EXPECT_TRUE(pontos.contains(u"Desktop"_s)) << pontos.toStdString();
    EXPECT_TRUE(pontos.contains(u"Ecommerce"_s)) << "the request of system 2401";
    EXPECT_TRUE(pontos.contains(u"Versões anteriores"_s)) << "the request of 3.05.10";
    controle->Close();

    // The month of the last delivery of 3.05.12's window, for the team.
    const QDate mes = Rtl::ToQDate(Valor(u"select max(R.DATA_FIM) from REQUISICAO R join SYS_USUARIO U on "
                                         "U.ID = R.FK_PROGRAMADOR where U.NOME = 'MARINA'"_s)
                                       .AsDateTime());
    ASSERT_TRUE(mes.isValid());
    TfRel_AcompanhamentoTarefaDesenvolvedor *tarefas
        = Abrir(u"Acompanhamento de Tarefas por Desenvolvedor"_s, fRel_AcompanhamentoTarefaDesenvolvedor);
    ASSERT_TRUE(tarefas);
    Escolher(tarefas->CmbBox_Tipo, u"Por Equipe"_s);
    QTest::keyClick(tarefas->CmbBox_Tipo, Qt::Key_Tab);
    EXPECT_FALSE(tarefas->BtnEd_Desenvolvedor->isEnabled());
    Escolher(tarefas->CmbBox_Meses, tarefas->CmbBox_Meses->itemText(mes.month() - 1));
    tarefas->SpEd_Ano->setFocus();
    QTest::keyClick(tarefas->SpEd_Ano, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tarefas->SpEd_Ano, QString::number(mes.year()));
    Preencher(tarefas->BtnEd_Equipe, u"1"_s);
    const QString equipe = Gerar(tarefas->Btn_Gerar);
    EXPECT_TRUE(equipe.contains(u"Equipe: EQUIPE FISCAL"_s)) << equipe.toStdString();
    EXPECT_TRUE(equipe.contains(u"TAREFAS QUE MAIS DEMORARAM"_s));
    EXPECT_TRUE(equipe.contains(u"ACOMPANHAMENTO"_s));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(AcompanhamentoDemonstracao, TheTesterOpensTheReportsAndTheSupportUserWithoutTheirRightsCannot)
{
    const std::pair<const char *, const char *> entradas[] = {
        { "Controle de Tarefas", "TfRel_ControleTarefa" },
        { "Acompanhamento de Tarefas por Desenvolvedor", "TfRel_AcompanhamentoTarefaDesenvolvedor" },
        { "Acompanhamento Geral de Versões", "TfRel_AcompanhamentoVersaoGeral" },
        { "Acompanhamento de Versões por Desenvolvedor", "TfRel_AcompanhamentoVersaoDesenvolvedor" },
    };
    for (const char *usuario : { "TESTADOR", "SUPORTE" }) {
        SCOPED_TRACE(usuario);
        const int id = Entrar(QString::fromLatin1(usuario));
        ASSERT_NE(id, 0);
        const bool permitido
            = Valor(u"select count(*) from SYS_USUARIO_MODULO UM join SYS_MODULO M on M.ID = "
                    "UM.FK_MODULO where UM.FK_USUARIO = %1 and UM.PERMISSAO = 0 and M.MODULO "
                    "starting with 'TfRel_Acompanhamento'"_s.arg(id))
                  .AsInteger()
            == 3;
        EXPECT_EQ(permitido, QByteArray(usuario) == "TESTADOR");
        for (const auto &[entrada, classe] : entradas) {
            const QString tela = QString::fromLatin1(classe);
            AbrirMenu({ u"Relatórios"_s, QString::fromUtf8(entrada) });
            QTest::qWait(100);
            QPointer<TPNForm> aberta = TRegistroTelas::Instancia(tela);
            EXPECT_EQ(bool(aberta), permitido) << classe << ' ' << Mensagens.join(u'|').toStdString();
            if (aberta)
                aberta->close();
            ASSERT_TRUE(QTest::qWaitFor([&aberta] { return aberta.isNull(); })) << classe;
        }
    }
}

} // namespace
