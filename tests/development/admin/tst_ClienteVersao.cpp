// The customers-per-version report on an embedded database: customer 20 (group Sul) with the
// ERP generic and the PDV specific, 21 (no group) with the ERP; ERP builds 1.0 and 1.1 generic,
// a PDV build 1.1 for group Sul. Its rows by version, system and group; its PDF read back with
// poppler's tools; and "Gerar" on its screen, the preview showing the typed version's customers.

#include "../../customers/reports/RelClientesTeste.h"

#include "development/admin/TDMRel_ClienteVersao.h"
#include "development/admin/TfRel_ClienteVersao.h"
#include "widgets/TPNControles.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

class ClienteVersao : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul, "SP", 1 });
        Cliente({ 21, "PADARIA PAO DOURADO", 0, "SP", 2 });
        SistemaDoCliente(20, kErp);
        SistemaDoCliente(20, kPdv, 1);
        SistemaDoCliente(21, kErp);
        for (const char *sql : {
                 "insert into VERSAO (ID, DESCRICAO) values (10, '1.0')",
                 "insert into VERSAO (ID, DESCRICAO) values (11, '1.1')",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) "
                 "values "
                 "(1, 'ERP 1.0.3', 0, 0, 1, 10, 3)",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) "
                 "values "
                 "(2, 'ERP 1.1.1', 0, 0, 1, 11, 1)",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_CADASTRO_GRUPO, FK_SISTEMA, "
                 "FK_VERSAO, BUILD) values (3, 'PDV 1.1.2 SUL', 0, 1, 5, 2, 11, 2)",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_CADASTRO_GRUPO, FK_SISTEMA, "
                 "FK_VERSAO, BUILD) values (4, 'PDV 1.1.3 SUL', 1, 1, 5, 2, 11, 3)",
             })
            Executar(QString::fromLatin1(sql));
    }
    QStringList Linhas_(int pSistema, int pGrupo, int pVersao)
    {
        auto modulo = std::make_unique<TDMRel_ClienteVersao>();
        modulo->Sistema = pSistema;
        modulo->Grupo = pGrupo;
        modulo->Versao = pVersao;
        modulo->Preparar();
        return Linhas(
            *modulo->FQuery, { u"LKP_VERSAO"_s, u"LKP_SISTEMA"_s, u"ID_CLIENTE"_s, u"ULTIMA_VERSAO"_s });
    }
};

TEST_F(ClienteVersao, TheRowsAreEachCustomersSystemByTheVersionOfItsNewestBuild)
{
    EXPECT_EQ(Linhas_(0, 0, 0),
        (QStringList { u"1.1|NORVIA ERP|20|ERP 1.1.1"_s, u"1.1|NORVIA ERP|21|ERP 1.1.1"_s,
            u"1.1|NORVIA PDV|20|PDV 1.1.2 SUL"_s }));
    EXPECT_EQ(Linhas_(kPdv, 0, 0), (QStringList { u"1.1|NORVIA PDV|20|PDV 1.1.2 SUL"_s }));
    EXPECT_EQ(Linhas_(0, kGrupoSul, 11),
        (QStringList { u"1.1|NORVIA ERP|20|ERP 1.1.1"_s, u"1.1|NORVIA PDV|20|PDV 1.1.2 SUL"_s }));
    EXPECT_EQ(Linhas_(0, 0, 10), QStringList()) << "no customer stands on 1.0 any more";
    Executar(u"update VERSAO_PROGRAMA set STATUS = 1 where ID = 2"_s);
    EXPECT_EQ(Linhas_(kErp, 0, 10),
        (QStringList { u"1.0|NORVIA ERP|20|ERP 1.0.3"_s, u"1.0|NORVIA ERP|21|ERP 1.0.3"_s }))
        << "an unreleased build is not offered";
}

TEST_F(ClienteVersao, ThePdfReadsBackWithItsTitleSubtitleRowsAndTotal)
{
    QTemporaryDir pasta;
    auto *modulo = new TDMRel_ClienteVersao;
    modulo->Versao = 11;
    modulo->Sistema = kErp;
    modulo->Preparar();
    const QString arquivo = TRel_Visualisador::SetReportFile(
        modulo, *modulo->ppRep_ClienteVersao, u"ClientesVersao"_s, pasta.path(), TExportarRel::ExpRel_Pdf);
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, { u"-layout"_s, arquivo, u"-"_s });
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &esperado :
        { u"CLIENTES POR VERSÃO"_s, u"Clientes na versão 1.1, do sistema NORVIA ERP"_s,
            u"MERCADO BOA VISTA"_s, u"PADARIA PAO DOURADO"_s, u"ERP 1.1.1"_s,
            u"Total de Sistemas de Clientes: 2"_s, u"Página 1 de 1"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"PDV 1.1.2"_s));
}

TEST_F(ClienteVersao, GerarOnTheScreenPreviewsTheTypedVersionsCustomers)
{
    auto tela = std::make_unique<TfRel_ClienteVersao>();
    tela->resize(900, 600);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    tela->BtnEd_Versao->setFocus();
    QTest::keyClicks(tela->BtnEd_Versao, u"11"_s);
    QTest::keyClick(tela->BtnEd_Versao, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela->Lbl_Versao->text() == u"1.1"_s; }))
        << tela->Lbl_Versao->text().toStdString();
    const int janelas = Janelas().size();
    QTest::mouseClick(tela->btnGerar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    TfRel_Visualizador *janela = Ultima();
    ASSERT_TRUE(janela && Concluida(janela));
    QString texto;
    for (int i = 0; i < janela->ppViewer->PageCount(); ++i)
        texto += janela->ppViewer->Pages().Page(i)->Text() + u'\n';
    EXPECT_TRUE(texto.contains(u"PDV 1.1.2 SUL"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Clientes na versão 1.1"_s)) << texto.toStdString();
}

} // namespace
