#include "data/TOtr_Functions.h"

#include "core/TExceptions.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

class TOtr_FunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTabela.FieldDefs().Add(QStringLiteral("ANEXO"), ftBlob);
        FTabela.CreateDataSet();
    }
    void TearDown() override { TOtr_Functions::InstalarDialogos({}, {}); }

    // The table holds one row with this attachment.
    TAbsMemDataSet &Com(const QByteArray &pAnexo)
    {
        FTabela.EmptyDataSet();
        FTabela.Append();
        FTabela.FieldByName(QStringLiteral("ANEXO")).SetAsBytes(pAnexo);
        FTabela.Post();
        return FTabela;
    }

    // Each call of the dialog takes the next answer; each question the next reply.
    void Instalar(QStringList pEscolhas, QList<bool> pRespostas)
    {
        TOtr_Functions::InstalarDialogos(
            [this, pEscolhas](const QString &, const QString &pNome, const QString &pFiltro) mutable {
                Dialogos << pNome + '|' + pFiltro;
                return pEscolhas.isEmpty() ? QString() : pEscolhas.takeFirst();
            },
            [this, pRespostas](const QString &pMensagem) mutable {
                Perguntas << pMensagem;
                return pRespostas.takeFirst();
            });
    }

    TAbsMemDataSet FTabela;
    QTemporaryDir FDir;
    QStringList Dialogos;
    QStringList Perguntas;
};

TEST_F(TOtr_FunctionsTest, WithoutARowOrWithANullFieldItRaises)
{
    Instalar({ FDir.filePath("nunca.pdf") }, {});
    FTabela.Append();
    FTabela.Post();
    TAbsMemDataSet vazia;
    vazia.FieldDefs().Add(QStringLiteral("ANEXO"), ftBlob);
    vazia.CreateDataSet();
    for (const TDataSet *tabela : { static_cast<TDataSet *>(&vazia), static_cast<TDataSet *>(&FTabela) }) {
        try {
            TOtr_Functions::SalvarAnexo(*tabela, "ANEXO", ".pdf", "anexo.pdf");
            ADD_FAILURE() << "no exception";
        } catch (const Exception &e) {
            EXPECT_STREQ(e.ClassName(), "Exception");
            EXPECT_EQ(e.Message(), QString::fromUtf8("Essa Tarefa não Possui Anexo!!"));
        }
    }
    EXPECT_TRUE(Dialogos.isEmpty());
}

TEST_F(TOtr_FunctionsTest, SavesToTheChosenFile)
{
    const QString destino = FDir.filePath("novo.pdf");
    Instalar({ destino }, {});
    TOtr_Functions::SalvarAnexo(Com("%PDF"), "ANEXO", ".pdf", "anexo.pdf");
    EXPECT_EQ(Conteudo(destino), "%PDF");
    EXPECT_EQ(Dialogos, QStringList { "anexo.pdf|.pdf (*.pdf);;Todos (*.*)" });
    EXPECT_TRUE(Perguntas.isEmpty());
}

TEST_F(TOtr_FunctionsTest, RefusingToReplaceReopensTheDialog)
{
    const QString existe = FDir.filePath("existe.pdf");
    QFile(existe).open(QIODevice::WriteOnly);
    Instalar({ existe, existe }, { false, true });
    TOtr_Functions::SalvarAnexo(Com("novo"), "ANEXO", ".pdf", "a.pdf");
    EXPECT_EQ(Dialogos.size(), 2);
    EXPECT_EQ(Perguntas.value(0), QString::fromUtf8("Este arquivo já Existe, Deseja Substituir ?"));
    EXPECT_EQ(Conteudo(existe), "novo");

    // No, then cancel: nothing is written.
    Dialogos.clear();
    Instalar({ existe }, { false });
    TOtr_Functions::SalvarAnexo(Com("outro"), "ANEXO", ".pdf", "a.pdf");
    EXPECT_EQ(Dialogos.size(), 2);
    EXPECT_EQ(Conteudo(existe), "novo");
}

TEST_F(TOtr_FunctionsTest, AFileThatCannotBeWrittenRaises)
{
    Instalar({ FDir.filePath("falta/pasta/a.pdf") }, {});
    EXPECT_THROW(TOtr_Functions::SalvarAnexo(Com("x"), "ANEXO", ".pdf", "a.pdf"), EFCreateError);
}

} // namespace
