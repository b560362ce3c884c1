// The guide preview opened from a batch-result document: its caption by the kind of revenue,
// the count added when the same guide is printed again, and the e-mail button sending the PDF.

#include "../../reports/tst_RelatorioTeste.h"

#include "GnreDocumentoTeste.h"

#include "billing/gnre/TOtr_ACBrGNREGuiaRL.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "integrations/TOtr_EMailSendClass.h"
#include "reports/TfRel_Visualizador.h"
#include "widgets/TPNControles.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestGnre::Documento;
using TestGnre::TLinha;

namespace {

QString Lote(const QString &pReceita, const QString &pDocumento, const QString &pIdent = u"ID00000077"_s)
{
    TLinha guia(u'1');
    guia.Em(2, u"0001"_s).Em(7, u"BA"_s).Em(9, pReceita).Em(545, pDocumento).Em(1088, pIdent);
    return Documento(u"402"_s, { guia.Texto() });
}

class GnreGuiaRL : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
    }

    static QStringList Captions()
    {
        QStringList captions;
        for (TPNForm *form : TPNForm::Forms())
            if (qobject_cast<TfRel_Visualizador *>(form))
                captions << form->Caption();
        return captions;
    }

    static TfRel_Visualizador *Ultima()
    {
        TfRel_Visualizador *ultima = nullptr;
        for (TPNForm *form : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfRel_Visualizador *>(form))
                ultima = janela;
        return ultima;
    }

    // Clicks the preview's e-mail button and cancels the send dialog, keeping its attachment.
    QString EnviarPorEmail(TfRel_Visualizador &pJanela)
    {
        QString anexo;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            for (TPNForm *form : TPNForm::Forms())
                if (auto *envio = qobject_cast<TfOtr_EMailSend *>(form); envio && envio->Modal()) {
                    anexo = envio->lblAnexo->text();
                    QTest::mouseClick(envio->btnCancelar, Qt::LeftButton);
                }
        });
        relogio.start(5);
        QTest::mouseClick(pJanela.Btn_EnviarViaEMail, Qt::LeftButton);
        return anexo;
    }
};

TEST_F(GnreGuiaRL, DifalGuideIsCaptionedAndASecondPrintCountsTheFirst)
{
    (new TOtr_ACBrGNREGuiaRL)->Imprimir(Lote(u"100102"_s, u"NF77"_s), false);
    (new TOtr_ACBrGNREGuiaRL)->Imprimir(Lote(u"100102"_s, u"NF77"_s), false);
    (new TOtr_ACBrGNREGuiaRL)->Imprimir(Lote(u"100099"_s, u"NF78"_s), false);
    EXPECT_EQ(Captions(),
        (QStringList { u"GNRE (DIFAL) nro:NF77"_s, u"GNRE (DIFAL) nro:NF77 - 1"_s, u"GNRE (ST) nro:NF78"_s }));
    for (TPNForm *form : TPNForm::Forms())
        if (qobject_cast<TfRel_Visualizador *>(form)) {
            EXPECT_TRUE(form->objectName().startsWith(u"ImpGnre_"_s)) << form->objectName().toStdString();
        }
}

TEST_F(GnreGuiaRL, TitleFollowsTheRevenueCode)
{
    const std::pair<QString, QString> casos[] = { { u"100099"_s, u"GNRE (ST) nro:D1"_s },
        { u"100102"_s, u"GNRE (DIFAL) nro:D1"_s }, { u"100129"_s, u"GNRE (FCP) nro:D1"_s },
        { u"100048"_s, u"GNRE nro:D1"_s } };
    for (const auto &[receita, titulo] : casos)
        EXPECT_EQ(TOtr_ACBrGNREGuiaRL::Titulo(receita, u"D1"_s), titulo);
}

TEST_F(GnreGuiaRL, ADocumentWithoutGuidesOpensNothing)
{
    auto guia = std::make_unique<TOtr_ACBrGNREGuiaRL>();
    EXPECT_THROW(guia->Imprimir(Documento(u"402"_s, {}), false), TExceptionValidacao);
    EXPECT_TRUE(Captions().isEmpty());
}

TEST_F(GnreGuiaRL, ReadsTheDocumentFromAFile)
{
    const QString arquivo = QDir(TPN_Sistema::GetTempDir()).filePath(u"NF79_RetLote.xml"_s);
    QFile xml(arquivo);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(Lote(u"100129"_s, u"NF79"_s).toLatin1());
    xml.close();
    (new TOtr_ACBrGNREGuiaRL)->Imprimir(arquivo, true);
    EXPECT_EQ(Captions(), QStringList { u"GNRE (FCP) nro:NF79"_s });
    QFile::remove(arquivo);
}

TEST_F(GnreGuiaRL, EmailSendsTheGuidePdfAndReusesItLater)
{
    const QString pdf = TOtr_ACBrGNREGuiaRL::ArquivoEmail(u"ID00000088"_s);
    QFile::remove(pdf);
    (new TOtr_ACBrGNREGuiaRL)->Imprimir(Lote(u"100102"_s, u"NF88"_s, u"ID00000088"_s), false);
    TfRel_Visualizador *janela = Ultima();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(janela->Btn_EnviarViaEMail->isVisible());

    EXPECT_TRUE(EnviarPorEmail(*janela).contains(u"GNRe_ID00000088.pdf"_s));
    QFile escrito(pdf);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(escrito.read(4) == "%PDF");
    escrito.close();

    // A second send takes the file that is there.
    ASSERT_TRUE(escrito.open(QIODevice::WriteOnly));
    escrito.write("já enviado");
    escrito.close();
    EXPECT_TRUE(EnviarPorEmail(*janela).contains(u"GNRe_ID00000088.pdf"_s));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(escrito.readAll()), u"já enviado"_s);
    escrito.close();
    QFile::remove(pdf);
}

} // namespace
