// Tax guides printed inside the real main window of each layout, as the tax-guide service opens
// them once a batch is accepted (no menu entry starts that service): ADMIN logs in, two guides
// are printed one after the other, each preview's "Email" button sends its own guide's PDF to
// the loopback mail server, a preview closed from its tab takes the tab with it, and a reprint
// gets a tab of its own.

#include "../support/TTextoPdf.h"
#include "../support/TestSmtpServer.h"
#include "DemonstracaoTeste.h"

#include "billing/TOtr_GNREWebService.h"
#include "billing/gnre/TOtr_ACBrGNREGuiaRL.h"
#include "shell/TMainBase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;
using TestSupport::TestSmtpMessage;
using TestSupport::TestSmtpServer;

namespace {

QByteArray Retorno(const char *pArquivo)
{
    QFile arquivo(QStringLiteral(CALDRIX_GNRE_RETORNOS_DIR "/") + QLatin1String(pArquivo));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << pArquivo;
    return arquivo.readAll();
}

// The PDF attached under pNome, decoded from the message's base64 part.
QByteArray Anexo(const TestSmtpMessage &pMensagem, const QString &pNome)
{
    const QByteArray &dados = pMensagem.Data;
    const qsizetype nome = dados.indexOf(pNome.toUtf8());
    if (nome < 0)
        return {};
    const qsizetype inicio = dados.indexOf("\r\n\r\n", nome) + 4;
    const qsizetype fim = dados.indexOf("\r\n--", inicio);
    return QByteArray::fromBase64(dados.mid(inicio, fim - inicio).replace("\r\n", ""));
}

class GuiaGnreDemonstracao : public TDemonstracaoTeste {
protected:
    QTabBar *Abas() const { return dynamic_cast<TMainBase &>(*FMain).getTbCtrl(); }
    QStringList TextosDasAbas() const
    {
        QStringList textos;
        for (int i = 0; i < Abas()->count(); ++i)
            textos << Abas()->tabText(i).trimmed();
        return textos;
    }

    // The guide of the batch result pDocumento printed as the service prints it; its preview.
    TfRel_Visualizador *Imprimir(const QByteArray &pDocumento, const QString &pNome)
    {
        const QString arquivo = FPasta.filePath(pNome);
        QFile xml(arquivo);
        EXPECT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write(pDocumento);
        xml.close();
        const QList<TPNForm *> antes = TPNForm::Forms();
        TOtr_GNREWebService::getInstance().Imprimir(arquivo, true);
        for (TPNForm *form : TPNForm::Forms())
            if (auto *previa = qobject_cast<TfRel_Visualizador *>(form); previa && !antes.contains(form))
                return previa;
        ADD_FAILURE() << "no preview for " << pNome.toStdString();
        return nullptr;
    }

    // The preview's "Email" clicked and the send dialog answered as a person does.
    void Enviar(TfRel_Visualizador &pPrevia, const QString &pPara)
    {
        TestSupport::TRespostasModais respostas;
        respostas.Adicionar([pPara](QWidget &pDialogo) {
            auto *para = pDialogo.findChild<QLineEdit *>(u"edtPara"_s);
            auto *enviar = pDialogo.findChild<QPushButton *>(u"btnEnviar"_s);
            ASSERT_TRUE(para && enviar) << pDialogo.metaObject()->className();
            QTest::keyClicks(para, pPara);
            QTest::mouseClick(enviar, Qt::LeftButton);
        });
        QTest::mouseClick(pPrevia.Btn_EnviarViaEMail, Qt::LeftButton);
        EXPECT_TRUE(respostas.Esgotadas());
        EXPECT_EQ(respostas.Inesperados, 0);
    }

    // A middle click on the tab, which closes its screen.
    void FecharPelaAba(const QString &pCaption)
    {
        const int aba = TextosDasAbas().indexOf(pCaption);
        ASSERT_GE(aba, 0) << pCaption.toStdString();
        QTest::mouseClick(Abas(), Qt::MiddleButton, {}, Abas()->tabRect(aba).center());
    }

    // The PDF's text as poppler reads it.
    QString TextoDoPdf(const QByteArray &pPdf, const QString &pNome)
    {
        const QString arquivo = FPasta.filePath(pNome);
        QFile pdf(arquivo);
        EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(pPdf);
        pdf.close();
        return TestSupport::TextoDoPdf(arquivo);
    }

    QTemporaryDir FPasta;
};

TEST_F(GuiaGnreDemonstracao, EachGuideIsSentWithItsOwnPdfAndItsTabFollowsItsPreview)
{
    const QByteArray substituicao = Retorno("lote200_aceito.xml");
    const QByteArray difal = Retorno("lote100_aceito.xml").replace("4521", "4522").replace("100099", "100102");
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(layout == TLayout::Classico ? "classic" : "dashboard");
        TestSmtpServer servidor;
        const int admin = Entrar(u"ADMIN"_s, layout);
        ASSERT_GT(admin, 0);
        // The account of this login's mail server, the only one of the user.
        FObservador->Executar(u"delete from EMAIL where FK_SYS_USUARIO = %1"_s.arg(admin));
        FObservador->Executar(u"insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, TIPO_AUTENTICACAO, "
                              "COM_AUTENTICACAO, FORMATO, FK_SYS_USUARIO) values (next value for GEN_EMAIL, "
                              "'Fiscal', 'fiscal@norvia.com.br', '127.0.0.1', %1, 0, 'N', 1, %2)"_s
                                  .arg(servidor.Porta())
                                  .arg(admin));
        for (const QString &guia : { u"4521"_s, u"4522"_s })
            QFile::remove(TOtr_ACBrGNREGuiaRL::ArquivoEmail(guia));

        TfRel_Visualizador *st = Imprimir(substituicao, u"GNRE_REF_4521_RetLote.xml"_s);
        TfRel_Visualizador *dif = Imprimir(difal, u"GNRE_REF_4522_RetLote.xml"_s);
        ASSERT_TRUE(st && dif);
        EXPECT_EQ(st->Caption(), u"GNRE (ST) nro:4521"_s);
        EXPECT_EQ(dif->Caption(), u"GNRE (DIFAL) nro:4522"_s);
        EXPECT_TRUE(TextosDasAbas().contains(st->Caption())) << TextosDasAbas().join(u'|').toStdString();
        EXPECT_TRUE(TextosDasAbas().contains(dif->Caption())) << TextosDasAbas().join(u'|').toStdString();

        Enviar(*st, u"contador@cliente.com.br"_s);
        ASSERT_TRUE(servidor.EsperarMensagens(1)) << Mensagens.join(u'|').toStdString();
        Enviar(*dif, u"contador@cliente.com.br"_s);
        ASSERT_TRUE(servidor.EsperarMensagens(2)) << Mensagens.join(u'|').toStdString();
        const QList<TestSmtpMessage> mensagens = servidor.Mensagens();
        const struct {
            QString Guia;
            QString Outra;
        } enviadas[] = { { u"4521"_s, u"4522"_s }, { u"4522"_s, u"4521"_s } };
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(enviadas[i].Guia.toStdString());
            const QString nome = u"GNRe_"_s + enviadas[i].Guia + u".pdf"_s;
            const QByteArray pdf = Anexo(mensagens.at(i), nome);
            ASSERT_TRUE(pdf.startsWith("%PDF")) << mensagens.at(i).Data.left(1500).toStdString();
            const QString texto = TextoDoPdf(pdf, nome);
            EXPECT_TRUE(texto.contains(u"Guia Nacional de Recolhimento de Tributos Estaduais"_s));
            EXPECT_TRUE(texto.contains(enviadas[i].Guia)) << texto.toStdString();
            EXPECT_FALSE(texto.contains(enviadas[i].Outra)) << texto.toStdString();
        }

        // Closed from its tab, the preview takes the tab with it; printed again, it gets a new one.
        QPointer<TfRel_Visualizador> fechada = st;
        FecharPelaAba(u"GNRE (ST) nro:4521"_s);
        EXPECT_TRUE(QTest::qWaitFor([&fechada] { return fechada.isNull() || !fechada->isVisible(); }, 10000));
        EXPECT_FALSE(TextosDasAbas().contains(u"GNRE (ST) nro:4521"_s)) << TextosDasAbas().join(u'|').toStdString();
        TfRel_Visualizador *reimpressa = Imprimir(substituicao, u"GNRE_REF_4521_RetLote.xml"_s);
        ASSERT_NE(reimpressa, nullptr);
        EXPECT_EQ(reimpressa->Caption(), u"GNRE (ST) nro:4521"_s);
        TfRel_Visualizador *segunda = Imprimir(difal, u"GNRE_REF_4522_RetLote.xml"_s);
        ASSERT_NE(segunda, nullptr);
        EXPECT_EQ(segunda->Caption(), u"GNRE (DIFAL) nro:4522 - 1"_s);
        for (const QString &aba : { u"GNRE (ST) nro:4521"_s, u"GNRE (DIFAL) nro:4522"_s, u"GNRE (DIFAL) nro:4522 - 1"_s })
            EXPECT_EQ(TextosDasAbas().count(aba), 1) << aba.toStdString() << ": "
                                                     << TextosDasAbas().join(u'|').toStdString();
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        for (TPNForm *form : TPNForm::Forms())
            if (qobject_cast<TfRel_Visualizador *>(form))
                form->close();
        QTest::qWait(50);
        // The service keeps a transaction of this login's connection.
        TOtr_GNREWebService::INICIALIZAR();
    }
}

} // namespace
