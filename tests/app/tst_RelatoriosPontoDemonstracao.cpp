// The time-clock reports of the demonstration as its support technician Mariana (user SUPORTE)
// prints them from the real main window: "Batidas do Ponto" opens on her company's latest
// tally with the focus on "Gerar" and previews her time card, "Banco de Horas" previews the
// analytic and then the synthetic report of her own hour bank, and each preview goes to PDF.
// Printing writes nothing: the tally rows are as the demonstration made them.

#include "../reports/tst_RelatorioDinamicoTela.h"
#include "../support/setup/SuporteTeste.h"
#include "DemonstracaoTeste.h"

#include "agenda/timeclock/TPontoTextos.h"
#include "agenda/timeclock/TfRel_BancoHoras.h"
#include "agenda/timeclock/TfRel_BatidasPonto.h"
#include "reports/TfRel_Visualizador.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class RelatoriosPontoDemonstracao : public TDemonstracaoTeste {
protected:
    QString Linhas()
    {
        return Valor(
            u"select (select count(*) from REPN_APURACAO_FUNCIONARIO_DIA) || '|' || "
            "(select count(*) from REPN_BATIDA) || '|' || (select count(*) from REPN_BANCO_HORAS_AJUSTE) "
            "from RDB$DATABASE"_s)
            .AsString();
    }

    QString Pdf(const QString &pNome)
    {
        TfRel_Visualizador *previa = PreviaPronta();
        EXPECT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        return previa ? PdfDaPrevia(*previa, FPasta.filePath(pNome + u".pdf"_s)) : QString();
    }

    static void Contem(const QString &pTexto, const QStringList &pEsperados)
    {
        for (const QString &esperado : pEsperados)
            EXPECT_TRUE(pTexto.contains(esperado)) << esperado.toStdString() << "\n" << pTexto.toStdString();
    }

    QTemporaryDir FPasta;
};

TEST_F(RelatoriosPontoDemonstracao, MarianaImprimeSeuCartaoPontoESeuBancoDeHoras)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    const QString antes = Linhas();
    EXPECT_TRUE(MenuHabilitado(u"Mn_RelBatidasPonto"_s));
    const Variant mariana = TDadosGerais::getInstance().UsuarioAtual().Funcionario;
    const QString nome
        = Valor(u"select RAZAO_SOCIAL from CADASTRO where ID = %1"_s.arg(mariana.AsInteger())).AsString();
    const int empresa
        = Valor(u"select FK_EMPRESA from CADASTRO where ID = %1"_s.arg(mariana.AsInteger())).AsInteger();
    {
        SCOPED_TRACE("Batidas do Ponto");
        ASSERT_TRUE(AbrirMenu({ u"Relatórios"_s, u"Batidas do Ponto"_s }));
        ASSERT_TRUE(TestSupport::AguardarTela([] {
            return fRel_BatidasPonto && fRel_BatidasPonto->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TfRel_BatidasPonto &tela = *fRel_BatidasPonto;
        const int ultima = Valor(
            u"select first 1 ID from REPN_APURACAO where FK_EMPRESA = %1 order by DATA_INI desc"_s.arg(
                GSysCfg().Geral.CfgDefault().EmpresaId))
                               .AsInteger();
        EXPECT_EQ(tela.BtnEd_Apuracao->text(), QString::number(ultima));
        EXPECT_FALSE(tela.Lbl_Apuracao->text().isEmpty());
        EXPECT_EQ(tela.BtnEd_Funcionario->text(), mariana.AsString());
        EXPECT_EQ(QApplication::focusWidget(), tela.Btn_Gerar);
        TelaTeste::Clicar(tela.Btn_Gerar);
        Contem(Pdf(u"cartao"_s),
            { u"ESPELHO DE PONTO ELETRÔNICO"_s, nome, u"APURAÇÃO EM ABERTO!"_s,
                u"ESQUECEU DE REGISTRAR O RETORNO"_s, u"BATIDA EM DUPLICIDADE"_s, u"Atestado "_s,
                u"Página 1 de"_s });
        tela.Close();
    }
    {
        SCOPED_TRACE("Banco de Horas");
        ASSERT_TRUE(AbrirMenu({ u"Relatórios"_s, u"Banco de Horas"_s }));
        ASSERT_TRUE(TestSupport::AguardarTela([] { return fRel_BancoHoras && fRel_BancoHoras->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        TfRel_BancoHoras &tela = *fRel_BancoHoras;
        EXPECT_EQ(tela.BtnEd_Funcionario->text(), mariana.AsString());
        TelaTeste::Clicar(tela.Btn_Gerar);
        Contem(Pdf(u"banco_analitico"_s),
            { u"Relatório Banco de Horas - Analítico"_s, nome, u"FOLGA COMPENSADA"_s, u"-2:00:00"_s,
                u"Total: "_s });
        TelaTeste::Escolher(tela.CmbBox_Tipo, u"Sintético"_s);
        TelaTeste::Clicar(tela.Btn_Gerar);
        const qint64 atual = Valor(
            u"select SALDO from SP_GET_BANCO_HORAS(%1, %2, 'N')"_s.arg(empresa).arg(mariana.AsInteger()))
                                 .AsInt64();
        Contem(Pdf(u"banco_sintetico"_s),
            { u"Relatório Banco de Horas - Sintético"_s, nome,
                TPontoTextos::BancoHoras(atual, true) + u" / "_s
                    + TPontoTextos::BancoHorasCentesimal(atual) });
        tela.Close();
    }
    EXPECT_EQ(Linhas(), antes);
}

} // namespace

namespace {

// Without the right to the time card, its menu entry is disabled and a click on it opens nothing.
TEST_F(RelatoriosPontoDemonstracao, SemODireitoOCartaoNaoAbre)
{
    FObservador->Executar(
        u"update SYS_USUARIO_MODULO set PERMISSAO = 1 where FK_USUARIO = (select ID from "
        "SYS_USUARIO where NOME = 'SUPORTE') and FK_MODULO = (select ID from SYS_MODULO where "
        "MODULO = 'TfRel_BatidasPonto')"_s);
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    EXPECT_FALSE(MenuHabilitado(u"Mn_RelBatidasPonto"_s));
    EXPECT_TRUE(MenuHabilitado(u"Mn_RelBancoHoras"_s));
    ASSERT_TRUE(AbrirMenu({ u"Relatórios"_s, u"Batidas do Ponto"_s }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fRel_BatidasPonto && fRel_BatidasPonto->isVisible());
}

} // namespace
