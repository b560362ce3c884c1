#pragma once
// The FTP servers the house sends files to (CADASTRO_FTP): a description, the destination
// link, the port and the login. The password is kept enciphered as the e-mail accounts keep
// theirs, under a key of its own installation setting; the list never reads it.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

namespace TSenhaFTP {

QString Cifrar(const QString &pSenha);
QString Decifrar(const QString &pGravada);
// The longest password of plain letters whose cipher fits a column of pColuna characters.
int TamanhoMaximo(int pColuna);

} // namespace TSenhaFTP

class TCad_CadastroFTP : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_CadastroFTP : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    QString Descricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
