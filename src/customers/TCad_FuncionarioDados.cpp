#include "customers/TCad_FuncionarioDados.h"

using namespace Qt::StringLiterals;

void TCad_FuncionarioDados::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s, u"ID"_s });
    FDefTabela.TableName = u"CADASTRO_FUNCIONARIO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_FUNCIONARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select CADF.*, EndPS.DESCRICAO as LKP_END_PRESTACAO_SERVICO, "
                            "Dep.DESCRICAO as LKP_DEPARTAMENTO, Fnc.DESCRICAO as LKP_FUNCAO, "
                            "Hor.DESCRICAO as LKP_HORARIO, Hor.CODIGO as LKP_HORARIO_COD "
                            "from CADASTRO_FUNCIONARIO CADF "
                            "left join CADASTRO_ENDERECO EndPS on EndPS.ID = CADF.FK_END_PRESTACAO_SERVICO "
                            "left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = CADF.FK_DEPARTAMENTO "
                            "left join CADASTRO_FUNCAO Fnc on Fnc.ID = CADF.FK_FUNCAO "
                            "left join REPN_HORARIO Hor on Hor.ID = CADF.FK_REPN_HORARIO "
                            "where CADF.FK_CADASTRO = :FK_CADASTRO"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    using enum TTipoLookup;
    const auto lookup = [this](const QString &pTabela, const QString &pChaveTabela, const QString &pColuna,
                            const QString &pChave, const QString &pResultado, TFieldType pTipo, int pTamanho,
                            const QString &pCondicao) {
        FDefTabela.AddLookup(pTabela, pChaveTabela, pColuna, pChave, pResultado, pTipo, pTamanho, pCondicao,
            false, TpLk_Generico);
    };
    lookup(u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_DEPARTAMENTO"_s, u"LKP_DEPARTAMENTO"_s,
        ftString, 100, {});
    lookup(u"CADASTRO_FUNCAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_FUNCAO"_s, u"LKP_FUNCAO"_s, ftString, 100, {});
    lookup(u"REPN_HORARIO"_s, u"CODIGO"_s, u"ID"_s, u"LKP_HORARIO_COD"_s, u"FK_REPN_HORARIO"_s, ftInteger, 0,
        u"STATUS = 0"_s);
    lookup(u"REPN_HORARIO"_s, u"ID"_s, u"CODIGO"_s, u"FK_REPN_HORARIO"_s, u"LKP_HORARIO_COD"_s, ftInteger, 0,
        u"STATUS = 0"_s);
    lookup(u"REPN_HORARIO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_REPN_HORARIO"_s, u"LKP_HORARIO"_s, ftString, 100,
        {});
    lookup(u"CADASTRO_ENDERECO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_END_PRESTACAO_SERVICO"_s,
        u"LKP_END_PRESTACAO_SERVICO"_s, ftString, 80, u"TIPO_ENDERECO = 4"_s);
}
