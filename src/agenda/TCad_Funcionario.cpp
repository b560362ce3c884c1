#include "agenda/TCad_Funcionario.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Imagem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

void TCad_Funcionario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"CADASTRO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_ID"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select cad.* from CADASTRO cad where cad.ID = :ID"_s;
}

void TCad_Funcionario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() == DtSetSt_Browsing)
            Campo(u"CHK_FUNCIONARIO"_s)->SetAsString(u"S"_s);
    };
}

void TCad_Funcionario::CarregaImagem(const QString &pPath)
{
    const QString sufixo = QFileInfo(pPath).suffix().toLower();
    if (sufixo == u"jpg"_s || sufixo == u"jpeg"_s) {
        TPN_Imagem::JPEGSaveToDB(pPath, *Campo(u"FOTO"_s));
        return;
    }
    const QImage imagem(TPN_Imagem::VerificaTamanhoMaximo(pPath));
    if (imagem.isNull())
        throw TExceptionValidacao(u"Imagem inválida!"_s);
    QByteArray jpeg;
    QBuffer saida(&jpeg);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "JPEG", 90);
    Campo(u"FOTO"_s)->SetAsBytes(jpeg);
}

void TCad_CadastroFuncionario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s, u"ID"_s });
    FDefTabela.TableName = u"CADASTRO_FUNCIONARIO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_FUNCIONARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select CADF.*, Fnc.DESCRICAO as LKP_FUNCAO from CADASTRO_FUNCIONARIO CADF "
                            "left join CADASTRO_FUNCAO Fnc on Fnc.ID = CADF.FK_FUNCAO "
                            "where CADF.FK_CADASTRO = :FK_CADASTRO"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.AddLookup(u"CADASTRO_FUNCAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_FUNCAO"_s, u"LKP_FUNCAO"_s,
        ftString, 100, QString(), false, TTipoLookup::TpLk_Generico);
}

void TCad_CadastroFuncionario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    Campo(u"DATA_ADMISSAO"_s)->SetDisplayFormat(u"DD/MM/YYYY"_s);
    FDtSet->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
}

void TCad_CadastroFuncionario::DataSetBeforePost()
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    const TField *admissao = Campo(u"DATA_ADMISSAO"_s);
    if (admissao->IsNull() || admissao->AsFloat() == 0.0)
        throw TExceptionValidacao(u"Informe a data de admissão!"_s);
}
